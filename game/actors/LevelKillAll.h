#pragma once
// The kill-all level's script: the level is won when as many enemies have died as the level's
// spawners create, counting every spawner once.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class SpawnerTrigger;

class LevelKillAll : public SingletonGame<LevelKillAll> {
public:
    void Start() override;

    int TotalEnemies() const { return _totalEnemies; }

private:
    void OnEnemyDeath();

    std::vector<engine::Ref<SpawnerTrigger>> _spawnList;
    int _totalEnemies = 0;
};
