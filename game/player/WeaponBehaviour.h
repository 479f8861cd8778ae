#pragma once
// What the character, the attachments and the weapon display ask of a gun.
#include <memory>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"
#include "game/player/Offsets.h"
#include "game/player/Sway.h"

namespace engine {
class Animator;
}

class WeaponAttachmentManagerBehaviour;

class WeaponBehaviour : public MonoBase {
public:
    virtual std::shared_ptr<engine::Sprite> GetSpriteBody() const = 0;
    virtual float GetMultiplierMovementSpeed() const = 0;
    virtual engine::AudioClipPtr GetAudioClipHolster() const = 0;
    virtual engine::AudioClipPtr GetAudioClipUnholster() const = 0;
    virtual engine::AudioClipPtr GetAudioClipReload() const = 0;
    virtual engine::AudioClipPtr GetAudioClipReloadEmpty() const = 0;
    virtual engine::AudioClipPtr GetAudioClipReloadOpen() const = 0;
    virtual engine::AudioClipPtr GetAudioClipReloadInsert() const = 0;
    virtual engine::AudioClipPtr GetAudioClipReloadClose() const = 0;
    virtual engine::AudioClipPtr GetAudioClipFireEmpty() const = 0;
    virtual engine::AudioClipPtr GetAudioClipBoltAction() const = 0;
    virtual engine::AudioClipPtr GetAudioClipFire() const = 0;
    virtual int GetAmmunitionCurrent() const = 0;
    virtual int GetAmmunitionTotal() const = 0;
    virtual bool HasCycledReload() const = 0;
    // The gun's own animation controller, if it has one.
    virtual engine::Animator* GetAnimator() const = 0;
    virtual bool IsAutomatic() const = 0;
    virtual bool HasAmmunition() const = 0;
    virtual bool IsFull() const = 0;
    virtual bool IsBoltAction() const = 0;
    virtual bool GetAutomaticallyReloadOnEmpty() const = 0;
    virtual float GetAutomaticallyReloadOnEmptyDelay() const = 0;
    virtual bool CanReloadWhenFull() const = 0;
    // Rounds per minute.
    virtual float GetRateOfFire() const = 0;
    virtual const Offsets& GetWeaponOffsets() const = 0;
    // The fitted scope's zoom multipliers; 1 (and an error in the log) without a scope.
    virtual float GetFieldOfViewMultiplierAim() const = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
    // The controller the arms run while this gun is held.
    virtual engine::AnimatorControllerRef GetAnimatorController() const = 0;
    virtual WeaponAttachmentManagerBehaviour* GetAttachmentManager() const = 0;
    virtual const Sway& GetSway() const = 0;
    virtual float GetSwaySmoothValue() const = 0;

    virtual void Fire(float spreadMultiplier) = 0;
    virtual void Reload() = 0;
    // 0 fills the magazine; a positive amount adds that many rounds.
    virtual void FillAmmunition(int amount) = 0;
    virtual void SetSlideBack(bool back) = 0;
    virtual void EjectCasing() = 0;
};
