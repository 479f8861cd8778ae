#pragma once
// The giant level's script: it counts the super giants still alive (the level is won when the last
// one dies) and picks the cars they go for. The cars report a lost hostage through HostageLost, to
// which the giant mode's panel listens.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/SingletonGame.h"

class CarGiant;
class EnemySuperGiantController;

class LevelGiant : public SingletonGame<LevelGiant> {
public:
    std::vector<engine::Ref<EnemySuperGiantController>> EnemyList;
    std::vector<engine::Ref<CarGiant>> CarList;
    // A car was destroyed with its hostage.
    engine::Event<> HostageLost;

    void Start() override;

    // The transform of a uniformly chosen car that is not destroyed; null when none is left.
    engine::Transform* GetCar() const;

    int TotalEnemy() const { return _totalEnemy; }

private:
    void OnEnemyDeath();

    int _totalEnemy = 0;
};
