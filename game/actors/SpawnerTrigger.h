#pragma once
// Creates a burst of zombies (or giant zombies) aimed at the level's girl, one every tenth of a
// second of game time, the first at once. Fired by a trigger on the helicopter's path (ByTrigger) or
// by itself TimeDelay seconds after the level starts (ByTimeDelay); firing again makes another full
// burst. The kill-all level script counts NumberSpawn of every spawner as the level's goal.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/flow/LevelData.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"

// Its fields are the level file's spawner record (EnemyList names templates whose root carries an
// EnemyController, EnemyGiantList ones with an EnemyGiantController).
class SpawnerTrigger : public MonoBase, public SpawnerSetup {
public:
    engine::Ref<engine::GameObject> Arrow;

    void Start() override;
    void OnSpawn();

private:
    engine::Routine DelayRoutine();
    engine::Routine SpawnZombie(float delay);
    engine::Routine SpawnGiant(float delay);
};
