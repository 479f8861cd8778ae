#include "game/actors/LevelKillAll.h"

#include "engine/core/World.h"
#include "game/actors/Cannon.h"
#include "game/actors/LevelManager.h"
#include "game/actors/SpawnerTrigger.h"
#include "game/session/GameSession.h"

void LevelKillAll::Start() {
    _spawnList.clear();
    _totalEnemies = 0;
    for (SpawnerTrigger* spawner : engine::FindObjectsOfType<SpawnerTrigger>()) {
        _spawnList.emplace_back(spawner);
        _totalEnemies += spawner->NumberSpawn;
    }
    // A cannon's crew is a zombie like the others: all of them die before the level is won.
    _totalEnemies += static_cast<int>(engine::FindObjectsOfType<Cannon>().size());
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
