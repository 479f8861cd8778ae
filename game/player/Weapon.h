/*
 * Keeps a gun's settings and its round count behind the WeaponBehaviour interface. The inline
 * getters read the fields directly, so a change to a field shows at the next call. HasAmmunition
 * and IsFull are worked out from ammunitionCurrent each time, which leaves no separate flag to
 * keep in step with the count. The private references start unset and have to be filled before a
 * getter that reads them can give a result.
 */
#pragma once
// A gun of the rig. Each catalogue row has one gun object under the inventory; only the equipped one
// is active. The gun keeps its magazine count from its first activation on, plays its own fire,
// reload and slide animations, and fires bullets taken from the pool along the aim ray with a random
// spread that a scope narrows while aiming.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/physics/Physics.h"
#include "game/player/WeaponBehaviour.h"

// Declarations are enough while these types are only held through references. GetAttachmentManager
// returns the manager as its base class, a conversion that needs the full type, so its body cannot
// stand inline here.
class CharacterBehaviour;
class WeaponAttachmentManager;
class ScopeBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class LaserBehaviour;
class GripBehaviour;

// Overrides each pure method of WeaponBehaviour. A method added to that interface needs an
// override here too, or Weapon becomes abstract and can no longer be created.
class Weapon : public WeaponBehaviour {
public:
    // Set by the gun's template.
    std::string weaponName;
    float multiplierMovementSpeed = 1.0f;
    bool automatic = true;
    bool boltAction = false;
    int shotCount = 1;
    float spread = 0.25f;
    float projectileImpulse = 400.0f;
    // Overwritten on the first frame of a level with the character's TotalFireRate.
    int roundsPerMinutes = 200;
    uint32_t mask = engine::Physics::DefaultRaycastLayers;
    float maximumDistance = 500.0f;
    bool cycledReload = false;
    bool canReloadWhenFull = true;
    bool automaticReloadOnEmpty = false;
    float automaticReloadOnEmptyDelay = 0.25f;
    engine::Ref<engine::Transform> socketEjection;
    Offsets weaponOffsets;
    // Used as the rate in WeaponMotion::StepSway, 10 closes a fifth of the gap to the target in a
    // frame of 0.02 s (0.02 * 10 = 0.2).
    float swaySmoothValue = 10.0f;
    ::Sway sway;
    engine::PrefabRef prefabCasing;
    engine::PrefabRef prefabProjectile;
    engine::AnimatorControllerRef controller;
    std::shared_ptr<engine::Sprite> spriteBody;
    engine::AudioClipPtr audioClipHolster;
    engine::AudioClipPtr audioClipUnholster;
    engine::AudioClipPtr audioClipReload;
    engine::AudioClipPtr audioClipReloadEmpty;
    engine::AudioClipPtr audioClipReloadOpen;
    engine::AudioClipPtr audioClipReloadInsert;
    engine::AudioClipPtr audioClipReloadClose;
    engine::AudioClipPtr audioClipFireEmpty;
    engine::AudioClipPtr audioClipBoltAction;

    void Awake() override;
    void Start() override;

    // Returned by value, so the caller shares ownership and the sprite outlives the gun if it is
    // still held.
    std::shared_ptr<engine::Sprite> GetSpriteBody() const override { return spriteBody; }
    float GetMultiplierMovementSpeed() const override { return multiplierMovementSpeed; }
    engine::AudioClipPtr GetAudioClipHolster() const override { return audioClipHolster; }
    engine::AudioClipPtr GetAudioClipUnholster() const override { return audioClipUnholster; }
    engine::AudioClipPtr GetAudioClipReload() const override { return audioClipReload; }
    engine::AudioClipPtr GetAudioClipReloadEmpty() const override { return audioClipReloadEmpty; }
    engine::AudioClipPtr GetAudioClipReloadOpen() const override { return audioClipReloadOpen; }
    engine::AudioClipPtr GetAudioClipReloadInsert() const override { return audioClipReloadInsert; }
    engine::AudioClipPtr GetAudioClipReloadClose() const override { return audioClipReloadClose; }
    engine::AudioClipPtr GetAudioClipFireEmpty() const override { return audioClipFireEmpty; }
    engine::AudioClipPtr GetAudioClipBoltAction() const override { return audioClipBoltAction; }
    engine::AudioClipPtr GetAudioClipFire() const override;
    int GetAmmunitionCurrent() const override { return ammunitionCurrent; }
    int GetAmmunitionTotal() const override;
    bool HasCycledReload() const override { return cycledReload; }
    // Null when the gun has no animator of its own, so callers must test the result.
    engine::Animator* GetAnimator() const override { return animator.Get(); }
    bool IsAutomatic() const override { return automatic; }
    bool HasAmmunition() const override { return ammunitionCurrent > 0; }
    // An exact comparison: with a total of 30, a count of 30 is full and 29 is not. The total is
    // asked for on each call, so the answer follows the total as well as the count.
    bool IsFull() const override { return ammunitionCurrent == GetAmmunitionTotal(); }
    bool IsBoltAction() const override { return boltAction; }
    bool GetAutomaticallyReloadOnEmpty() const override { return automaticReloadOnEmpty; }
    float GetAutomaticallyReloadOnEmptyDelay() const override { return automaticReloadOnEmptyDelay; }
    bool CanReloadWhenFull() const override { return canReloadWhenFull; }
    // Follows roundsPerMinutes, so a caller that keeps the result from before the overwrite holds
    // the template's rate. At 200 rounds a minute the shots are 60 / 200 = 0.3 s apart.
    float GetRateOfFire() const override { return static_cast<float>(roundsPerMinutes); }
    // A reference into the gun itself, valid only while the gun exists; copy it to keep it longer.
    const Offsets& GetWeaponOffsets() const override { return weaponOffsets; }
    float GetFieldOfViewMultiplierAim() const override;
    float GetFieldOfViewMultiplierAimWeapon() const override;
    engine::AnimatorControllerRef GetAnimatorController() const override { return controller; }
    WeaponAttachmentManagerBehaviour* GetAttachmentManager() const override;
    const ::Sway& GetSway() const override { return sway; }
    float GetSwaySmoothValue() const override { return swaySmoothValue; }

    void Fire(float spreadMultiplier) override;
    void Reload() override;
    void FillAmmunition(int amount) override;
    void SetSlideBack(bool back) override;
    // The interface declares this pure, so the empty body is needed for the class to be complete.
    // A call has no effect.
    void EjectCasing() override {}

private:
    engine::Ref<engine::Animator> animator;
    engine::Ref<WeaponAttachmentManager> attachmentManager;
    // Starts at 0, so HasAmmunition is false until the magazine is first filled.
    int ammunitionCurrent = 0;
    engine::Ref<ScopeBehaviour> scopeBehaviour;
    engine::Ref<MagazineBehaviour> magazineBehaviour;
    engine::Ref<MuzzleBehaviour> muzzleBehaviour;
    engine::Ref<LaserBehaviour> laserBehaviour;
    engine::Ref<GripBehaviour> gripBehaviour;
    engine::Ref<CharacterBehaviour> characterBehaviour;
    engine::Ref<engine::Transform> playerCamera;
};
