/*
 * Keeps the giant level's win count. Start takes the number of listed giants and subscribes to
 * LevelManager's EnemyDeathCallback; each call takes one off, and at zero the session's LevelWon
 * is raised.
 */
#include "game/actors/LevelGiant.h"

#include "engine/core/Random.h"
#include "game/actors/CarGiant.h"
#include "game/actors/LevelManager.h"
#include "game/session/GameSession.h"

void LevelGiant::Start() {
    _totalEnemy = static_cast<int>(EnemyList.size());
    engine::Ref<LevelGiant> self(this);
    LevelManager::Instance()->EnemyDeathCallback += [self] {
        if (self)
            self->OnEnemyDeath();
    };
}

void LevelGiant::OnEnemyDeath() {
    --_totalEnemy;
    if (_totalEnemy <= 0)
        GameSession::Current().LevelWon.Invoke();
}

engine::Transform* LevelGiant::GetCar() const {
    std::vector<CarGiant*> intact;
    for (const auto& ref : CarList)
        if (CarGiant* car = ref.Get(); car && !car->IsDeath())
            intact.push_back(car);
    // Wagering on no car at all is avoided: callers get null and have to handle it.
    if (intact.empty())
        return nullptr;
    return intact[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(intact.size())))]
        ->transform();
}
