#include "game/player/Explosion.h"

#include "game/foundation/PoolUtils.h"

void Explosion::OnEnable() {
    StartRoutine("DespawnRoutine", DespawnRoutine());
}

void Explosion::OnDisable() {
    StopAllRoutines();
}

engine::Routine Explosion::DespawnRoutine() {
    co_await engine::WaitForSeconds{TimeDestroy};
    PoolUtils::Despawn(transform());
}
