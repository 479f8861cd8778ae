#pragma once
// A girl of an ace level, held by a group of armed enemies. She cannot be caught; when her whole
// group is dead she dances and tells the ace level script through GirlCallback.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/actors/GirBase.h"

namespace engine {
class Animator;
}
class EnemyShooterController;

class GirlAce : public GirBase {
public:
    std::vector<engine::Ref<EnemyShooterController>> EnemyGroupList;
    // Once, when the last enemy of the group dies.
    engine::Event<> GirlCallback;

    int GetTotalEnemies() const { return _totalEnemies; }

    void Start() override;
    // The helicopter reached her stage: her group starts aiming.
    void EnemyActiveShoot();

private:
    void OnEnemyDeath();

    engine::Ref<engine::Animator> _anim;
    int _totalEnemies = 0;
};
