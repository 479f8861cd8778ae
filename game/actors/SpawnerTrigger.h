#pragma once
// A spawner of a level: creates NumberSpawn zombies (or giant zombies) aimed at the level's girl,
// when a trigger on the helicopter's path fires it or TimeDelay seconds after the level starts.
//
// Partial stand-in: the fields the level file sets; OnSpawn answers quietly. The spawning issue
// replaces it with the bursts.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"

class SpawnerTrigger : public MonoBase {
public:
    bool IsShowArrow = false;
    engine::Ref<engine::GameObject> Arrow;
    GameEnum::SpawnTriggerType TriggerType = GameEnum::SpawnTriggerType::ByTrigger;
    float TimeDelay = 0;
    GameEnum::SpawnEnemyType SpawnType = GameEnum::SpawnEnemyType::Normal;
    int NumberSpawn = 0;
    float Speed = 0;
    int EnemyHealth = 0;
    std::vector<std::string> EnemyList;  // zombie templates, by name
    int EnemyGiantHealth = 0;
    std::vector<std::string> EnemyGiantList;

    void OnSpawn() {}
};
