#pragma once
// The player character: the controller of the first-person arms and gun riding in the helicopter.
// It holds the arms' action latches, decides when a shot leaves the gun, plays every action on the
// arms' animation controller, and on its first frame arms the player for the level (which gun, the
// damage of one bullet, the rounds per minute).
//
// Touch controls drive it through SetFire, Aiming and PlayGrenadeThrow; level scripts and enemies
// call StopFire and Death. The arms' animation events arrive through CharacterBehaviour.
//
// Per frame (Update), in this order:
//   1. running = run held and CanRun
//   2. the scope's OnAim / OnAimStop on an aim edge not made through Aiming()
//   3. the held trigger fires an automatic gun with rounds once the fire interval has passed
//   4. sway, input smoothing and the animation parameters; aimingAlpha read back
//   5. the two cameras' field of view follow the aim blend
// After all updates (LateUpdate) the gun bone takes its pose offsets and the hands their grips.
//
// Index of the class, in order: animation parameter ids; fields set on the scene object;
// properties (WeaponConfig, IsDeath, TotalDamage, TotalFireRate, ...); calls from the touch controls,
// level scripts and enemies (SetFire, Aiming, PlayGrenadeThrow, StopFire, Death); Config; guards;
// desktop input handlers; state read by tests and the weapon display; the CharacterBehaviour
// overrides that the rig and the arms' animation events call.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/input/InputAction.h"
#include "engine/render/ParticleSystem.h"
#include "game/models/WeaponConfig.h"
#include "game/player/ActionLatches.h"
#include "game/player/CharacterBehaviour.h"
#include "game/player/WeaponMotion.h"

class CharacterAnimationEventHandler;
class CharacterKinematics;
class MovementBehaviour;
class WeaponBehaviour;
class WeaponAttachmentManagerBehaviour;
class ScopeBehaviour;
class MagazineBehaviour;

class Character : public CharacterBehaviour {
public:
    // Animation parameter ids, computed once from their names.
    static const int HashConstraintAlphaLeft;
    static const int HashConstraintAlphaRight;
    static const int HashAimingAlpha;
    static const int HashBoltAction;
    static const int HashMovement;
    static const int HashLeaning;
    static const int HashAimingSpeedMultiplier;
    static const int HashTurning;
    static const int HashHorizontal;
    static const int HashVertical;
    static const int HashPlayRateLocomotionForward;
    static const int HashPlayRateLocomotionSideways;
    static const int HashPlayRateLocomotionBackwards;
    static const int HashAlphaActionOffset;

    // Set on the scene object.
    engine::Ref<InventoryBehaviour> inventory;
    bool grenadesUnlimited = false;
    int grenadeTotal = 10;
    float grenadeSpawnOffset = 1.0f;
    engine::PrefabRef grenadePrefab;
    engine::Ref<engine::GameObject> knife;
    engine::Ref<engine::Camera> cameraWorld;
    engine::Ref<engine::Camera> cameraDepth;
    float dampTimeTurning = 0.4f;
    float dampTimeLocomotion = 0.15f;
    float dampTimeAiming = 0.3f;
    float aimingSpeedMultiplier = 1.0f;
    engine::Ref<engine::Transform> boneWeapon;
    engine::Ref<engine::Animator> characterAnimator;
    bool enableWeaponSway = true;
    float weaponSwaySmoothValueInput = 8.0f;
    float fieldOfView = 100.0f;
    float fieldOfViewWeapon = 55.0f;
    std::vector<engine::AudioClipPtr> audioClipsMelee;
    std::vector<engine::AudioClipPtr> audioClipsGrenadeThrow;
    engine::Ref<engine::Transform> TargetPoint;
    engine::Ref<engine::ParticleSystem> Blood;
    std::vector<engine::Ref<engine::GameObject>> ObjectDeathList;

    // Properties. WeaponConfig is the catalogue row of the gun in the hands; its TimeScaleWarning is
    // the slow motion of the danger warning.
    const ::WeaponConfig* WeaponConfig() const { return weaponConfig; }
    bool IsDeath() const { return isDeath; }
    bool IsStopFire() const { return isStopFire; }
    int TotalDamage() const override { return totalDamage; }
    int TotalFireRate() const { return totalFireRate; }
    bool IsHoldFire() const { return holdingButtonFire; }
    // Shots that left the gun since the level began (the balance report counts them).
    int ShotsFired() const { return shotsFired; }

    // Calls from the touch controls, level scripts and enemies.
    void SetFire(bool isHold);
    void Aiming(bool isAim);
    void PlayGrenadeThrow();
    void StopFire(bool status);
    void Death();

    // Arms the player for the level from the save record.
    void Config();
    void RefreshWeaponSetup();

    // Guards.
    bool CanPlayAnimationFire() const;
    bool CanPlayAnimationReload() const;
    bool CanPlayAnimationGrenadeThrow() const;
    bool CanPlayAnimationMelee() const;
    bool CanPlayAnimationHolster() const;
    bool CanChangeWeapon() const;
    bool CanPlayAnimationInspect() const;
    bool CanAim() const;
    bool CanRun() const;

    // Desktop input handlers (an input-action system's started / performed / canceled).
    void OnTryFire(const engine::InputActionContext& context);
    void OnTryPlayReload(const engine::InputActionContext& context);
    void OnTryInspect(const engine::InputActionContext& context);
    void OnTryAiming(const engine::InputActionContext& context);
    void OnTryHolster(const engine::InputActionContext& context);
    void OnTryThrowGrenade(const engine::InputActionContext& context);
    void OnTryMelee(const engine::InputActionContext& context);
    void OnTryRun(const engine::InputActionContext& context);
    void OnTryJump(const engine::InputActionContext& context);
    void OnTryInventoryNext(const engine::InputActionContext& context);
    void OnLockCursor(const engine::InputActionContext& context);
    void OnMove(const engine::InputActionContext& context);
    void OnLook(const engine::InputActionContext& context);
    void OnUpdateTutorial(const engine::InputActionContext& context);

    // State, read by tests and the weapon display.
    const ActionLatches& Latches() const { return latches; }
    WeaponBehaviour* EquippedWeapon() const { return equippedWeapon.Get(); }
    ScopeBehaviour* EquippedWeaponScope() const { return equippedWeaponScope.Get(); }
    float AimingAlpha() const { return aimingAlpha; }
    float LastShotTime() const { return lastShotTime; }

    // CharacterBehaviour.
    engine::Camera* GetCameraWorld() const override { return cameraWorld.Get(); }
    engine::Camera* GetCameraDepth() const override { return cameraDepth.Get(); }
    InventoryBehaviour* GetInventory() const override { return inventory.Get(); }
    int GetGrenadesCurrent() const override { return grenadeCount; }
    int GetGrenadesTotal() const override { return grenadeTotal; }
    bool IsCrosshairVisible() const override { return !latches.aiming && !latches.holstered; }
    bool IsRunning() const override { return running; }
    bool IsAiming() const override { return latches.aiming; }
    bool IsCursorLocked() const override { return cursorLocked; }
    bool IsTutorialTextVisible() const override { return tutorialTextVisible; }
    engine::Vector2 GetInputMovement() const override { return axisMovement; }
    engine::Vector2 GetInputLook() const override { return axisLook; }
    const std::vector<engine::AudioClipPtr>& GetAudioClipsGrenadeThrow() const override {
        return audioClipsGrenadeThrow;
    }
    const std::vector<engine::AudioClipPtr>& GetAudioClipsMelee() const override { return audioClipsMelee; }
    void EjectCasing() override;
    void FillAmmunition(int amount) override;
    void Grenade() override;
    void SetActiveMagazine(bool active) override;
    void AnimationEndedBolt() override;
    void AnimationEndedReload() override;
    void AnimationEndedGrenadeThrow() override;
    void AnimationEndedMelee() override;
    void AnimationEndedInspect() override;
    void AnimationEndedHolster() override;
    void SetSlideBack(bool back) override;
    void SetActiveKnife(bool active) override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Fire();
    void FireEmpty();
    void ReloadGun();
    void PlayReloadAnimation();
    void Inspect();
    void PlayMelee();
    void SetHolstered(bool value);
    void UpdateBolt(bool value);
    void StopBoltGiant();
    bool FireIntervalPassed() const;
    void UpdateAnimator();
    void ComputeSway();

    engine::Routine Equip(int index);
    engine::Routine TryReloadAutomatic();
    engine::Routine ReloadRoutine();
    engine::Routine StopBoldRoutine();

    ActionLatches latches;
    bool wasAiming = false;
    bool running = false;
    float lastShotTime = 0.0f;
    int layerOverlay = -1;
    int layerHolster = -1;
    int layerActions = -1;
    int layerActionsArmLeft = -1;
    int layerActionsArmRight = -1;
    engine::Ref<CharacterKinematics> characterKinematics;
    engine::Ref<CharacterAnimationEventHandler> armsEvents;
    engine::Ref<MovementBehaviour> movementBehaviour;
    engine::Ref<WeaponBehaviour> equippedWeapon;
    engine::Ref<WeaponAttachmentManagerBehaviour> weaponAttachmentManager;
    engine::Ref<ScopeBehaviour> equippedWeaponScope;
    engine::Ref<MagazineBehaviour> equippedWeaponMagazine;
    WeaponMotion::Pose sway;
    // The weapon bone's pose before any offset, put back each frame when no animation poses it.
    engine::Vector3 boneRestPosition;
    engine::Vector3 boneRestEuler;
    float aimingAlpha = 0.0f;
    engine::Vector2 axisLook;
    engine::Vector2 axisLookSmooth;
    engine::Vector2 axisMovement;
    engine::Vector2 axisMovementSmooth;
    int grenadeCount = 0;
    bool holdingButtonAim = false;
    bool holdingButtonRun = false;
    bool holdingButtonFire = false;
    bool tutorialTextVisible = false;
    bool cursorLocked = false;

    const ::WeaponConfig* weaponConfig = nullptr;
    bool isDeath = false;
    bool isStopFire = false;
    int totalDamage = 0;
    int totalFireRate = 0;
    int shotsFired = 0;
};
