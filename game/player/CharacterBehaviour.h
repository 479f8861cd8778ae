#pragma once
// What the rest of the rig (guns, movement, the weapon display) and the arms' animation events ask
// of the player character.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/foundation/MonoBase.h"

class InventoryBehaviour;

class CharacterBehaviour : public MonoBase {
public:
    virtual engine::Camera* GetCameraWorld() const = 0;
    // What one bullet of the gun in the hands deals.
    virtual int TotalDamage() const = 0;
    virtual engine::Camera* GetCameraDepth() const = 0;
    virtual InventoryBehaviour* GetInventory() const = 0;
    virtual int GetGrenadesCurrent() const = 0;
    virtual int GetGrenadesTotal() const = 0;
    virtual bool IsCrosshairVisible() const = 0;
    virtual bool IsRunning() const = 0;
    virtual bool IsAiming() const = 0;
    virtual bool IsCursorLocked() const = 0;
    virtual bool IsTutorialTextVisible() const = 0;
    virtual engine::Vector2 GetInputMovement() const = 0;
    virtual engine::Vector2 GetInputLook() const = 0;
    virtual const std::vector<engine::AudioClipPtr>& GetAudioClipsGrenadeThrow() const = 0;
    virtual const std::vector<engine::AudioClipPtr>& GetAudioClipsMelee() const = 0;

    // Animation events of the arms.
    virtual void EjectCasing() = 0;
    virtual void FillAmmunition(int amount) = 0;
    virtual void Grenade() = 0;
    virtual void SetActiveMagazine(bool active) = 0;
    virtual void AnimationEndedBolt() = 0;
    virtual void AnimationEndedReload() = 0;
    virtual void AnimationEndedGrenadeThrow() = 0;
    virtual void AnimationEndedMelee() = 0;
    virtual void AnimationEndedInspect() = 0;
    virtual void AnimationEndedHolster() = 0;
    virtual void SetSlideBack(bool back) = 0;
    virtual void SetActiveKnife(bool active) = 0;
};
