/*
 * Adds up NumberSpawn over the spawners found at start, takes one off for each death LevelManager
 * reports, and raises LevelWon once none remain: spawners of 3 and 5 need eight deaths.
 */
#include "game/flow/LevelKillAll.h"

#include "engine/core/World.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/flow/LevelManager.h"
#include "game/session/GameSession.h"

void LevelKillAll::Start() {
    _spawnList.clear();
    _totalEnemies = 0;
    for (SpawnerTrigger* spawner : engine::FindObjectsOfType<SpawnerTrigger>()) {
        _spawnList.emplace_back(spawner);
        _totalEnemies += spawner->NumberSpawn;
    }
    engine::Ref<LevelKillAll> self(this);
    LevelManager::Instance()->EnemyDeathCallback += [self] {
        if (self)
            self->OnEnemyDeath();
    };
}

void LevelKillAll::OnEnemyDeath() {
    --_totalEnemies;
    if (_totalEnemies <= 0)
        GameSession::Current().LevelWon.Invoke();
}
