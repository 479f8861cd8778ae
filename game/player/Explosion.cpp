/*
 * Each enabling announces the blast and starts the despawn timer; disabling stops it, so an old
 * timer cannot end a later use early.
 */
#include "game/player/Explosion.h"

#include "game/foundation/PoolUtils.h"
#include "game/session/GameSession.h"

void Explosion::OnEnable() {
    GameSession::Current().Blasted.Invoke(transform()->position(), Shake);
    StartRoutine("DespawnRoutine", DespawnRoutine());
}

void Explosion::OnDisable() {
    StopAllRoutines();
}

engine::Routine Explosion::DespawnRoutine() {
    co_await engine::WaitForSeconds{TimeDestroy};
    PoolUtils::Despawn(transform());
}
