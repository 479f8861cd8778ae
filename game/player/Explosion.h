#pragma once
// A pooled explosion effect that returns itself to the pool `TimeDestroy` seconds after each use. Each
// use shakes the player's view by `Shake` (0 none, 1 a grenade's blast), less the farther it is.
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

class Explosion : public MonoBase {
public:
    float TimeDestroy = 2.0f;
    float Shake = 0.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DespawnRoutine();
};
