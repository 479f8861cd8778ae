#pragma once
// The rocket of a rocket-launching gun, taken from the pool "Pools" and launched by the gun's shot
// like a bullet, with the shot's damage.
// It flies nose first; when it strikes anything but the player it hides, bursts where it struck and
// applies the bullet rules to every collider within `radius`, so one rocket can hurt many enemies.
//
// A rocket is used many times from the pool, so everything its flight changes is put back each
// time it is spawned, and its launch push comes in the first physics step after each spawn.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/MonoBase.h"
#include "game/player/Shot.h"

namespace Legacy {

class ProjectileScript : public MonoBase {
public:
    // Set by the template.
    bool useConstantForce = false;
    float constantForceSpeed = 0.0f;
    float explodeAfter = 0.0f;
    engine::PrefabRef explosionPrefab;
    float force = 5000.0f;
    float despawnTime = 30.0f;
    float radius = 50.0f;
    bool usesParticles = false;
    engine::Ref<engine::Transform> smokeParticles;
    engine::Ref<engine::Transform> flameParticles;
    float destroyDelay = 0.0f;

    // Arms the rocket just taken from the pool; one that is never launched deals no damage.
    void Launch(const Shot& shot);
    void OnEnable() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    bool HasCollided() const { return hasCollided; }

private:
    engine::Routine DespawnAfter(float seconds);
    engine::Routine ExplodeSelf();
    // Hidden, kinematic and a trigger: the rocket is spent but stays for its effects' delay.
    void Spend();
    void SetTrails(bool playing);

    bool hasStartedExplode = false;
    bool hasCollided = false;
    bool launchPending = false;
    Shot shot;
    engine::Collision sweep;
};

}  // namespace Legacy
