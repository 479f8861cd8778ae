#pragma once
// The muzzle fitted to a gun. When created it places its flash particles and its flash light (off)
// under the socket; each shot emits the particles and lights the flash for a moment.
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/player/MuzzleBehaviour.h"

class Muzzle : public MuzzleBehaviour {
public:
    // Set by the template.
    engine::Ref<engine::Transform> socket;
    std::shared_ptr<engine::Sprite> sprite;
    engine::AudioClipPtr audioClipFire;
    engine::PrefabRef prefabFlashParticles;
    int flashParticlesCount = 5;
    engine::PrefabRef prefabFlashLight;
    float flashLightDuration = 0.05f;
    engine::Vector3 flashLightOffset;

    void Awake() override;

    engine::Transform* GetSocket() const override { return socket.Get(); }
    std::shared_ptr<engine::Sprite> GetSprite() const override { return sprite; }
    engine::AudioClipPtr GetAudioClipFire() const override { return audioClipFire; }
    engine::ParticleSystem* GetParticlesFire() const override { return particles.Get(); }
    int GetParticlesFireCount() const override { return flashParticlesCount; }
    engine::Light* GetFlashLight() const override { return flashLight.Get(); }
    float GetFlashLightDuration() const override { return flashLightDuration; }
    void Effect() override;
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particles;
    engine::Ref<engine::Light> flashLight;
    // Seconds until the flash light goes out; a countdown so a shot allocates nothing.
    float lightLeft = 0.0f;
};
