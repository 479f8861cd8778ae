#include "game/actors/EnemyGiantController.h"

#include "engine/core/Random.h"

void EnemyGiantController::Config(int health, float speed) {
    SetSpeed(speed + engine::Random::Range(-0.5f, 1.0f));
    Health = health;
    _currentHealth = health;
}
