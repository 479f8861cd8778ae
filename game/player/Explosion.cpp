#include "game/player/Explosion.h"

#include "game/foundation/PoolUtils.h"
#include "game/player/CameraShake.h"

void Explosion::OnEnable() {
    CameraShake::Blast(transform()->position(), Shake);
    StartRoutine("DespawnRoutine", DespawnRoutine());
}

void Explosion::OnDisable() {
    StopAllRoutines();
}

engine::Routine Explosion::DespawnRoutine() {
    co_await engine::WaitForSeconds{TimeDestroy};
    PoolUtils::Despawn(transform());
}
