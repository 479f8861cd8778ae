#pragma once
// The end of a gun's barrel: where bullets and the flash appear.
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"

class MuzzleBehaviour : public MonoBase {
public:
    virtual engine::Transform* GetSocket() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
    virtual engine::AudioClipPtr GetAudioClipFire() const = 0;
    virtual engine::ParticleSystem* GetParticlesFire() const = 0;
    virtual int GetParticlesFireCount() const = 0;
    virtual engine::Light* GetFlashLight() const = 0;
    virtual float GetFlashLightDuration() const = 0;
    // Plays the muzzle flash.
    virtual void Effect() = 0;
};
