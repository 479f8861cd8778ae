/*
 * Awake creates the flash objects and keeps their particle system and light, Effect sets both off,
 * and Update counts the light's time down and turns it off. A prefab that is not set leaves its
 * part out.
 */
#include "game/player/Muzzle.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

void Muzzle::Awake() {
    MonoBase::Awake();
    // Without a socket the flash hangs on the muzzle itself.
    engine::Transform* parent = socket ? socket.Get() : transform();
    if (prefabFlashParticles) {
        engine::GameObject* flash = engine::Instantiate(*prefabFlashParticles, parent);
        particles = flash->GetComponentInChildren<engine::ParticleSystem>(true);
    }
    if (prefabFlashLight) {
        engine::GameObject* light = engine::Instantiate(*prefabFlashLight, parent);
        light->transform()->SetLocalPosition(flashLightOffset);
        flashLight = light->GetComponentInChildren<engine::Light>(true);
        if (flashLight)
            flashLight->SetEnabled(false);
    }
}

void Muzzle::Effect() {
    if (particles)
        particles->Emit(flashParticlesCount);
    if (!flashLight)
        return;
    flashLight->SetEnabled(true);
    // The latest flash gets its full duration.
    lightLeft = flashLightDuration;
}

void Muzzle::Update() {
    if (lightLeft <= 0.0f)
        return;
    // At 0.02 s a frame, 0.05 runs to 0.03, 0.01 and -0.01, so the light goes out on the third
    // update.
    lightLeft -= engine::Time::deltaTime();
    if (lightLeft <= 0.0f && flashLight)
        flashLight->SetEnabled(false);
}
