#pragma once
// The hand grenade. The character places a copy in front of the world camera, turned as the camera;
// it flies off spinning, and `grenadeTimer` seconds of game time later bursts: every "Enemy"
// collider within `radius` takes 1000, bodies are thrown, props marked and gas set off.
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "game/foundation/MonoBase.h"

namespace Legacy {

class GrenadeScript : public MonoBase {
public:
    static constexpr int BlastDamage = 1000;

    // Set by the template.
    float grenadeTimer = 5.0f;
    engine::PrefabRef explosionPrefab;
    float radius = 25.0f;
    float power = 350.0f;
    float minimumForce = 1500.0f;
    float maximumForce = 2500.0f;
    engine::Ref<engine::AudioSource> impactSound;

    void Awake() override;
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    float ThrowForce() const { return throwForce; }

private:
    engine::Routine ExplosionTimer();
    void Blast();

    float throwForce = 0.0f;
};

}  // namespace Legacy
