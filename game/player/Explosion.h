#pragma once
// A pooled explosion effect that returns itself to the pool `TimeDestroy` seconds after each use.
#include "engine/core/Routine.h"
#include "game/foundation/MonoBase.h"

class Explosion : public MonoBase {
public:
    float TimeDestroy = 2.0f;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine DespawnRoutine();
};
