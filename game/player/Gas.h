#pragma once
// A gas cylinder in the level. Shot, or caught in a blast, it bursts once: time slows for a moment
// and every enemy around it is poisoned.
#include <cstdint>

#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "game/foundation/MonoBase.h"

class Gas : public MonoBase {
public:
    // Set on the scene object.
    int Damage = 0;
    float GasRadius = 0.0f;
    uint32_t Mask = engine::Physics::AllLayers;
    engine::PrefabRef ExplosionPool;

    void Explosion();

private:
    // Two bullets in one step (or a bullet and a blast) must not burst it twice.
    bool exploded = false;
};
