/*
 * Drives the player's arms and the gun in them. Start chooses the gun and caches its parts; after
 * that Update fires held automatic guns, smooths the input and feeds the animator, and LateUpdate
 * adds sway and aim offsets to the posed weapon bone. Actions set a latch and start an animation,
 * and the matching end event clears the latch; the guards read these latches to decide what may
 * begin. Input arrives either through the desktop handlers, which ask the guards, or through
 * direct calls such as SetFire, Aiming and PlayGrenadeThrow.
 */
#include "game/player/Character.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshWorld.h"
#include "engine/render/Window.h"
#include "game/models/WeaponModels.h"
#include "game/player/AnimatorCalls.h"
#include "game/player/CharacterAnimationEventHandler.h"
#include "game/player/CharacterKinematics.h"
#include "game/player/CharacterRules.h"
#include "game/player/InventoryBehaviour.h"
#include "game/player/MagazineBehaviour.h"
#include "game/player/MovementBehaviour.h"
#include "game/player/ScopeBehaviour.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAttachmentManagerBehaviour.h"
#include "game/player/WeaponBehaviour.h"
#include "game/session/GameSession.h"

using engine::InputActionContext;
using engine::InputActionPhase;
using engine::Vector2;

// These ids are computed during static initialisation, so Hash must not rely on other globals
// being ready. Each string has to match the parameter name in the animation controllers exactly.
const int Character::HashConstraintAlphaLeft = AnimatorCalls::Hash("Alpha IK Hand Left");
const int Character::HashConstraintAlphaRight = AnimatorCalls::Hash("Alpha IK Hand Right");
const int Character::HashAimingAlpha = AnimatorCalls::Hash("Aiming");
const int Character::HashBoltAction = AnimatorCalls::Hash("Bolt Action");
const int Character::HashMovement = AnimatorCalls::Hash("Movement");
const int Character::HashLeaning = AnimatorCalls::Hash("Leaning");
const int Character::HashAimingSpeedMultiplier = AnimatorCalls::Hash("Aiming Speed Multiplier");
const int Character::HashTurning = AnimatorCalls::Hash("Turning");
const int Character::HashHorizontal = AnimatorCalls::Hash("Horizontal");
const int Character::HashVertical = AnimatorCalls::Hash("Vertical");
const int Character::HashPlayRateLocomotionForward = AnimatorCalls::Hash("Play Rate Locomotion Forward");
const int Character::HashPlayRateLocomotionSideways = AnimatorCalls::Hash("Play Rate Locomotion Sideways");
const int Character::HashPlayRateLocomotionBackwards = AnimatorCalls::Hash("Play Rate Locomotion Backwards");
const int Character::HashAlphaActionOffset = AnimatorCalls::Hash("Alpha Action Offset");

namespace {
const int HashReloading = AnimatorCalls::Hash("Reloading");
const int HashHolstered = AnimatorCalls::Hash("Holstered");
const int HashAim = AnimatorCalls::Hash("Aim");
const int HashRunning = AnimatorCalls::Hash("Running");
}  // namespace

// Creation and first frame.

void Character::Awake() {
    MonoBase::Awake();
    // Either component may be absent; later uses test for null.
    movementBehaviour = GetComponent<MovementBehaviour>();
    characterKinematics = GetComponent<CharacterKinematics>();
}

void Character::Start() {
    // Config has to come first: it sets up the inventory, from which RefreshWeaponSetup takes the
    // equipped gun and its controller.
    Config();
    RefreshWeaponSetup();
    grenadeCount = grenadeTotal;
    if (boneWeapon) {
        // The rest pose is kept for LateUpdate, which returns the bone to it when there is no
        // animator to pose it.
        boneRestPosition = boneWeapon->localPosition();
        boneRestEuler = boneWeapon->localEulerAngles();
    }
    if (knife)
        knife->SetActive(false);
    engine::Animator* arms = characterAnimator.Get();
    if (arms != nullptr)
        armsEvents = arms->GetComponent<CharacterAnimationEventHandler>();
    // Looked up after RefreshWeaponSetup has installed the gun's controller. Equip may swap the
    // controller without another lookup, so the guns' controllers need the same layer order.
    layerHolster = AnimatorCalls::LayerIndex(arms, "Layer Holster");
    layerActions = AnimatorCalls::LayerIndex(arms, "Layer Actions");
    layerOverlay = AnimatorCalls::LayerIndex(arms, "Layer Overlay");
    layerActionsArmLeft = AnimatorCalls::LayerIndex(arms, "Layer Actions Arm Left");
    layerActionsArmRight = AnimatorCalls::LayerIndex(arms, "Layer Actions Arm Right");
}

void Character::Config() {
    int gunId = 0;
    if (GameSession::Current().GameType == GameEnum::GameType::Giant) {
        // The two sniper rifles of the catalogue, with their bare damage and fire rate.
        gunId = engine::Random::Range(14, 16);
        if (inventory)
            inventory->Init(gunId);
        weaponConfig = WeaponModels::GetConfig(gunId);
        totalDamage = weaponConfig != nullptr ? weaponConfig->Damage : 0;
        totalFireRate = weaponConfig != nullptr ? weaponConfig->FireRate : 0;
    } else {
        const WeaponData& data = WeaponModels::GetData();
        // Remembered now because SetTryGun below changes the stored value that decides it.
        const bool lent = data.TryGunId != -1;
        gunId = lent ? data.TryGunId : data.EquipId;
        if (inventory)
            inventory->Init(gunId);
        // Both totals must be read while the loan still stands; once TryGunId is -1 they would
        // describe the equipped gun instead of the one in hand.
        totalDamage = WeaponModels::GetDamage();
        totalFireRate = WeaponModels::GetFireRate();
        weaponConfig = WeaponModels::GetConfig(gunId);
        // A lent gun serves one level.
        if (lent)
            WeaponModels::SetTryGun(-1);
    }
    // The cast yields null for an empty inventory or another kind of weapon, and the fire rate is
    // then left alone.
    if (auto* gun = dynamic_cast<Weapon*>(inventory ? inventory->GetEquipped() : nullptr)) {
        gun->roundsPerMinutes = totalFireRate;
    }
    // Stopping the routine first keeps a repeated Config from leaving two opening reloads pending.
    StopRoutine("ReloadRoutine");
    StartRoutine("ReloadRoutine", ReloadRoutine());
    isDeath = false;
    isStopFire = false;
}

// Refreshes the cached gun, controller, scope and magazine from the inventory. Call it after every
// change of the equipped item, or shots and offsets go on using the former gun's parts.
void Character::RefreshWeaponSetup() {
    equippedWeapon = inventory ? inventory->GetEquipped() : nullptr;
    if (!equippedWeapon)
        return;
    if (characterAnimator && equippedWeapon->GetAnimatorController())
        characterAnimator->SetController(equippedWeapon->GetAnimatorController());
    weaponAttachmentManager = equippedWeapon->GetAttachmentManager();
    if (!weaponAttachmentManager)
        return;
    equippedWeaponScope = weaponAttachmentManager->GetEquippedScope();
    equippedWeaponMagazine = weaponAttachmentManager->GetEquippedMagazine();
}

// Every frame.

void Character::Update() {
    // Holding the button is a wish; CanRun is asked again each frame, so a run stops and resumes
    // by itself as the arms become busy or free.
    running = holdingButtonRun && CanRun();
    // A crowd too big to steer in full spends its care on the zombies nearest the player's eye.
    if (cameraWorld)
        if (auto* navigation = gameObject()->scene()->GetService<engine::NavMeshWorld>())
            navigation->SetFocus(cameraWorld->transform()->position());

    if (equippedWeaponScope) {
        if (latches.aiming && !wasAiming)
            equippedWeaponScope->OnAim();
        if (!latches.aiming && wasAiming)
            equippedWeaponScope->OnAimStop();
    }

    // Only automatic guns repeat here; single shots come from OnTryFire. The weapon test must
    // stand before FireIntervalPassed, which dereferences the gun, and Fire relies on the
    // ammunition test made here.
    if (holdingButtonFire && CanPlayAnimationFire() && equippedWeapon && equippedWeapon->HasAmmunition() &&
        equippedWeapon->IsAutomatic() && FireIntervalPassed()) {
        Fire();
    }

    // Sway is computed before the smoothing and the animator update, so it works from the previous
    // frame's smoothed axes and aiming alpha.
    if (enableWeaponSway)
        ComputeSway();
    const float dt = engine::Time::deltaTime();
    axisLookSmooth = WeaponMotion::SmoothInput(axisLookSmooth, axisLook, dt, weaponSwaySmoothValueInput);
    axisMovementSmooth =
        WeaponMotion::SmoothInput(axisMovementSmooth, axisMovement, dt, weaponSwaySmoothValueInput);
    UpdateAnimator();
    // Read after UpdateAnimator has moved the damped parameter, so the fields of view below follow
    // this frame's value. Without an animator it is 0.
    aimingAlpha = AnimatorCalls::GetFloat(characterAnimator.Get(), HashAimingAlpha);

    if (equippedWeapon) {
        if (cameraWorld) {
            // The world and the weapon have separate cameras, each with its own base angle and aim
            // multiplier but the same alpha, so both zoom together.
            cameraWorld->SetFieldOfView(WeaponMotion::FieldOfView(
                fieldOfView, equippedWeapon->GetFieldOfViewMultiplierAim(), aimingAlpha));
        }
        if (cameraDepth) {
            cameraDepth->SetFieldOfView(WeaponMotion::FieldOfView(
                fieldOfViewWeapon, equippedWeapon->GetFieldOfViewMultiplierAimWeapon(), aimingAlpha));
        }
    }
    wasAiming = latches.aiming;
}

// Requires an equipped weapon; callers test for one first.
bool Character::FireIntervalPassed() const {
    return CharacterRules::FireIntervalPassed(engine::Time::time(), lastShotTime,
                                              equippedWeapon->GetRateOfFire());
}

void Character::ComputeSway() {
    if (!equippedWeapon || !equippedWeaponScope)
        return;
    // The target comes from look, movement and aim, and StepSway carries the stored sway toward it
    // over the frames, so the gun does not jump when the input changes.
    const WeaponMotion::Pose target =
        WeaponMotion::SwayTarget(equippedWeapon->GetSway(), equippedWeaponScope->GetSwayAiming(),
                                 axisLookSmooth, axisMovementSmooth, aimingAlpha);
    WeaponMotion::StepSway(sway, target, engine::Time::deltaTime(), equippedWeapon->GetSwaySmoothValue());
}

void Character::UpdateAnimator() {
    using namespace AnimatorCalls;
    using engine::Mathf::Clamp01;
    engine::Animator* arms = characterAnimator.Get();
    const float dt = engine::Time::deltaTime();

    // A cycled reload ends as soon as the magazine is full.
    if (GetBool(arms, HashReloading) && equippedWeapon &&
        equippedWeapon->GetAmmunitionTotal() - equippedWeapon->GetAmmunitionCurrent() <= 0) {
        // The flag is cleared on the arms and on the gun, so that both leave the reload loop
        // together.
        SetBool(arms, HashReloading, false);
        SetBool(equippedWeapon->GetAnimator(), HashReloading, false);
    }
    // The clamp drops backward movement: a y of -1 leans by 0.
    SetFloat(arms, HashLeaning, Clamp01(axisMovement.y), 0.5f, dt);
    // Diagonal input of 0.6 and 0.6 sums to 1.2 and is held at 1, so it counts as full movement.
    SetFloat(arms, HashMovement, Clamp01(std::fabs(axisMovement.x) + std::fabs(axisMovement.y)),
             dampTimeLocomotion, dt);
    SetFloat(arms, HashAimingSpeedMultiplier, aimingSpeedMultiplier);
    // Turning left and right look the same to this parameter; its size matters, not its sign.
    SetFloat(arms, HashTurning, std::fabs(axisLook.x), dampTimeTurning, dt);
    SetFloat(arms, HashHorizontal, axisMovementSmooth.x, dampTimeLocomotion, dt);
    SetFloat(arms, HashVertical, axisMovementSmooth.y, dampTimeLocomotion, dt);
    // A higher speed multiplier shortens the damping: at 2 the factor is 0.25 / 2 = 0.125 of
    // dampTimeAiming. The multiplier must stay above 0, as it is a divisor.
    SetFloat(arms, HashAimingAlpha, latches.aiming ? 1.0f : 0.0f,
             0.25f / aimingSpeedMultiplier * dampTimeAiming, dt);
    if (movementBehaviour) {
        SetFloat(arms, HashPlayRateLocomotionForward, movementBehaviour->GetMultiplierForward(), 0.2f, dt);
        SetFloat(arms, HashPlayRateLocomotionSideways, movementBehaviour->GetMultiplierSideways(), 0.2f, dt);
        SetFloat(arms, HashPlayRateLocomotionBackwards, movementBehaviour->GetMultiplierBackwards(), 0.2f,
                 dt);
    }
    SetBool(arms, HashAim, latches.aiming);
    SetBool(arms, HashRunning, running);
}

void Character::LateUpdate() {
    // Both gun and scope are needed, since each supplies a part of the offset.
    if (!boneWeapon || !equippedWeapon || !equippedWeaponScope)
        return;
    engine::Animator* arms = characterAnimator.Get();
    if (arms == nullptr) {
        // Nothing posed the bone this frame: start again from its rest so the offsets never add up.
        boneWeapon->SetLocalPosition(boneRestPosition);
        boneWeapon->SetLocalEulerAngles(boneRestEuler);
    }
    // The animation itself sets this weight, so a clip can change how much of the offset applies
    // during an action.
    const float k = AnimatorCalls::GetFloat(arms, HashAlphaActionOffset);
    const WeaponMotion::Pose offset = WeaponMotion::BoneOffset(
        sway, equippedWeapon->GetWeaponOffsets(), equippedWeaponScope->GetOffsetAimingLocation(),
        equippedWeaponScope->GetOffsetAimingRotation(), aimingAlpha, k);
    // The offset is added to the pose already on the bone, which is why that pose must be fresh
    // each frame. Keeping a running sum here would make the gun drift away.
    boneWeapon->SetLocalPosition(boneWeapon->localPosition() + offset.location);
    boneWeapon->SetLocalEulerAngles(boneWeapon->localEulerAngles() + offset.rotation);
    // The arms hold nothing and touch nothing: their pose on the grips is only ever seen, so a run
    // without a window leaves them as animated.
    if (characterKinematics && engine::Window::Current()) {
        // Runs once the bone has its final place, with the animated alphas giving the weight of
        // each hand.
        characterKinematics->Compute(AnimatorCalls::GetFloat(arms, HashConstraintAlphaLeft),
                                     AnimatorCalls::GetFloat(arms, HashConstraintAlphaRight));
    }
}

// Shots.

void Character::Fire() {
    // Callers have already checked that there is a gun, that it has a round and that the fire
    // interval has passed; nothing here tests them again.
    lastShotTime = engine::Time::time();
    ++shotsFired;
    // The scope's spread multiplier counts while aiming. From the hip, or without a scope, the
    // factor is 1.
    const float spread =
        latches.aiming && equippedWeaponScope ? equippedWeaponScope->GetMultiplierSpread() : 1.0f;
    equippedWeapon->Fire(spread);
    if (armsEvents)
        armsEvents->PlaySound("fire");
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Fire", 0.05f, layerOverlay, 0.0f);
    // Checked after the shot: the bolt is worked only if a round is left. After the last one the
    // reload below may follow instead.
    if (equippedWeapon->IsBoltAction() && equippedWeapon->HasAmmunition())
        UpdateBolt(true);
    if (!equippedWeapon->HasAmmunition() && equippedWeapon->GetAutomaticallyReloadOnEmpty()) {
        // Restarting by name leaves one pending reload at most, however often this point is
        // reached.
        StopRoutine("TryReloadAutomatic");
        StartRoutine("TryReloadAutomatic", TryReloadAutomatic());
    }
}

void Character::FireEmpty() {
    // A dry pull also restarts the fire interval, so a real shot has to wait it out afterwards.
    lastShotTime = engine::Time::time();
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Fire Empty", 0.05f, layerOverlay, 0.0f);
}

void Character::ReloadGun() {
    PlayReloadAnimation();
}

void Character::PlayReloadAnimation() {
    if (!equippedWeapon)
        return;
    // The state is picked before Reload is called, while the count still tells what was in the
    // gun: 5 rounds left play "Reload", none play "Reload Empty". A cycled gun plays "Reload Open"
    // in both cases.
    const char* state = equippedWeapon->HasCycledReload() ? "Reload Open"
                        : equippedWeapon->HasAmmunition() ? "Reload"
                                                          : "Reload Empty";
    AnimatorCalls::Play(characterAnimator.Get(), state, layerActions, 0.0f);
    // The latch and the animator flag end separately: AnimationEndedReload clears the latch, while
    // UpdateAnimator clears the flag once the magazine is full.
    latches.reloading = true;
    AnimatorCalls::SetBool(characterAnimator.Get(), HashReloading, true);
    equippedWeapon->Reload();
}

engine::Routine Character::TryReloadAutomatic() {
    co_await engine::WaitForSeconds{equippedWeapon ? equippedWeapon->GetAutomaticallyReloadOnEmptyDelay()
                                                   : 0.0f};
    // The gun may have changed during the wait, so PlayReloadAnimation tests for it again and
    // picks the state by its present ammunition.
    PlayReloadAnimation();
}

engine::Routine Character::ReloadRoutine() {
    // The opening reload is started from Config, before Start has cached the gun and the layer
    // indices; the wait gives Start time to finish.
    co_await engine::WaitForSeconds{0.3f};
    ReloadGun();
}

// Trigger, aim and stop.

void Character::SetFire(bool isHold) {
    // A dead or stopped player cannot take up the trigger, and a trigger held until now is
    // released, which ends automatic fire in Update.
    if (isDeath || isStopFire) {
        holdingButtonFire = false;
        return;
    }
    holdingButtonFire = isHold;
    // Called on release as well as on press, so each accepted call starts the bolt's time limit
    // afresh.
    StopBoltGiant();
}

void Character::Aiming(bool isAim) {
    latches.aiming = isAim;
    wasAiming = isAim;
}

void Character::StopFire(bool status) {
    isStopFire = status;
}

void Character::StopBoltGiant() {
    if (GameSession::Current().GameType != GameEnum::GameType::Giant)
        return;
    // Replacing the waiting routine counts the 1.35 seconds from the latest SetFire call. Presses
    // at 0 and 1 second end the bolt at 2.35, not at 1.35.
    StopRoutine("StopBoldRoutine");
    StartRoutine("StopBoldRoutine", StopBoldRoutine());
}

engine::Routine Character::StopBoldRoutine() {
    co_await engine::WaitForSeconds{1.35f};
    latches.bolting = false;
    UpdateBolt(false);
}

// Sets the latch and the animator parameter together, so the guards and the visible bolt action
// agree.
void Character::UpdateBolt(bool value) {
    latches.bolting = value;
    AnimatorCalls::SetBool(characterAnimator.Get(), HashBoltAction, value);
}

// Grenade and the other actions.

void Character::PlayGrenadeThrow() {
    // The latch holds until AnimationEndedGrenadeThrow. Neither the guard nor grenadeCount is
    // consulted here: OnTryThrowGrenade asks the guard itself, and Grenade does the counting.
    latches.throwingGrenade = true;
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Grenade Throw", 0.15f, layerActionsArmLeft, 0.0f);
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Grenade Throw", 0.05f, layerActionsArmRight, 0.0f);
}

void Character::Grenade() {
    // Leaves before the count is touched, so a grenade that cannot be created is not used up.
    if (!grenadePrefab || !cameraWorld)
        return;
    if (!grenadesUnlimited)
        --grenadeCount;
    engine::Transform* cam = cameraWorld->transform();
    // Created ahead of the camera and turned with it, so the grenade starts out along the player's
    // view.
    engine::Instantiate(*grenadePrefab, cam->position() + cam->forward() * grenadeSpawnOffset,
                        cam->rotation());
}

void Character::PlayMelee() {
    // Held until AnimationEndedMelee; both arms play the attack on their own layers.
    latches.meleeing = true;
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Knife Attack", 0.05f, layerActionsArmLeft, 0.0f);
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Knife Attack", 0.05f, layerActionsArmRight, 0.0f);
}

void Character::Inspect() {
    latches.inspecting = true;
    AnimatorCalls::CrossFade(characterAnimator.Get(), "Inspect", 0.0f, layerActions, 0.0f);
}

// Changes the latch and the animator flag together but leaves the holstering latch to the caller,
// which knows whether an animation is to be waited for.
void Character::SetHolstered(bool value) {
    latches.holstered = value;
    AnimatorCalls::SetBool(characterAnimator.Get(), HashHolstered, value);
}

// Changes guns over several frames: the current one is put away, the inventory switches, and the
// new one is drawn. Arms that are already holstered skip the wait and switch at once.
engine::Routine Character::Equip(int index) {
    if (!latches.holstered) {
        // Set before the wait begins, as the wait lasts exactly as long as this latch;
        // AnimationEndedHolster ends it.
        latches.holstering = true;
        SetHolstered(true);
        co_await engine::WaitWhile{[this] { return latches.holstering; }};
    }
    SetHolstered(false);
    AnimatorCalls::Play(characterAnimator.Get(), "Unholster", layerHolster, 0.0f);
    if (inventory)
        inventory->Equip(index);
    // Must follow the inventory's switch, otherwise the former gun would be cached again.
    RefreshWeaponSetup();
}

void Character::Death() {
    // A second death would restart the blood effect, so repeated calls end here until Config
    // clears the flag.
    if (isDeath)
        return;
    isDeath = true;
    if (Blood) {
        Blood->gameObject()->SetActive(true);
        Blood->Play(true);
    }
    if (inventory)
        inventory->gameObject()->SetActive(false);
    // Shrinking the parts to nothing hides them while their objects stay active, so their
    // components are not disabled.
    for (auto& part : ObjectDeathList) {
        if (part)
            part->transform()->SetLocalScale(engine::Vector3::zero());
    }
}

// Animation events.

void Character::EjectCasing() {
    if (equippedWeapon)
        equippedWeapon->EjectCasing();
}

void Character::FillAmmunition(int amount) {
    if (equippedWeapon)
        equippedWeapon->FillAmmunition(amount);
}

void Character::SetActiveMagazine(bool active) {
    // The magazine is the one cached for the equipped gun; a gun without one ignores the event.
    if (equippedWeaponMagazine)
        equippedWeaponMagazine->gameObject()->SetActive(active);
}

// Goes through UpdateBolt so that the animator flag falls with the latch.
void Character::AnimationEndedBolt() {
    UpdateBolt(false);
}
void Character::AnimationEndedReload() {
    latches.reloading = false;
}
void Character::AnimationEndedGrenadeThrow() {
    latches.throwingGrenade = false;
}
void Character::AnimationEndedMelee() {
    latches.meleeing = false;
}
void Character::AnimationEndedInspect() {
    latches.inspecting = false;
}
// Lets a waiting Equip go on to the new gun, and also ends the latch set by OnTryHolster.
void Character::AnimationEndedHolster() {
    latches.holstering = false;
}

void Character::SetSlideBack(bool back) {
    if (equippedWeapon)
        equippedWeapon->SetSlideBack(back);
}

void Character::SetActiveKnife(bool active) {
    if (knife)
        knife->SetActive(active);
}

// Guards.

bool Character::CanPlayAnimationFire() const {
    return CharacterRules::CanPlayAnimationFire(latches);
}

bool Character::CanPlayAnimationReload() const {
    // Without a gun both weapon answers are passed as false, so the rule never touches a null
    // pointer.
    return CharacterRules::CanPlayAnimationReload(latches,
                                                  equippedWeapon && equippedWeapon->CanReloadWhenFull(),
                                                  equippedWeapon && equippedWeapon->IsFull());
}

bool Character::CanPlayAnimationGrenadeThrow() const {
    return CharacterRules::CanPlayAnimationGrenadeThrow(latches, grenadesUnlimited, grenadeCount);
}

bool Character::CanPlayAnimationMelee() const {
    return CharacterRules::CanPlayAnimationMelee(latches);
}
bool Character::CanPlayAnimationHolster() const {
    return CharacterRules::CanPlayAnimationHolster(latches);
}
bool Character::CanChangeWeapon() const {
    return CharacterRules::CanChangeWeapon(latches);
}
bool Character::CanPlayAnimationInspect() const {
    return CharacterRules::CanPlayAnimationInspect(latches);
}
bool Character::CanAim() const {
    return CharacterRules::CanAim(latches);
}

bool Character::CanRun() const {
    // Holding the trigger on an empty gun does not count as firing.
    const bool firingWithRounds = holdingButtonFire && equippedWeapon && equippedWeapon->HasAmmunition();
    return CharacterRules::CanRun(latches, firingWithRounds, axisMovement);
}

// Desktop input handlers. Each acts only while the cursor is locked, except the cursor lock itself,
// the tutorial text, and move and look, which write zero while unlocked.

void Character::OnTryFire(const InputActionContext& context) {
    if (!cursorLocked)
        return;
    // Started and Canceled record the hold that Update reads for automatic fire; Performed handles
    // the single pull.
    switch (context.phase) {
        case InputActionPhase::Started:
            holdingButtonFire = true;
            break;
        case InputActionPhase::Canceled:
            holdingButtonFire = false;
            break;
        case InputActionPhase::Performed:
            if (!CanPlayAnimationFire() || !equippedWeapon)
                break;
            if (equippedWeapon->HasAmmunition()) {
                // An automatic gun with rounds does nothing here, because Update fires it while
                // the trigger is held. Firing in both places would compete for the same interval.
                if (!equippedWeapon->IsAutomatic() && FireIntervalPassed())
                    Fire();
            } else {
                // Reached for automatic and single-shot guns alike, without waiting for the fire
                // interval.
                FireEmpty();
            }
            break;
    }
}

void Character::OnTryPlayReload(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed)
        return;
    if (CanPlayAnimationReload())
        PlayReloadAnimation();
}

void Character::OnTryInspect(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed)
        return;
    if (CanPlayAnimationInspect())
        Inspect();
}

void Character::OnTryAiming(const InputActionContext& context) {
    if (!cursorLocked)
        return;
    if (context.phase == InputActionPhase::Started)
        holdingButtonAim = true;
    if (context.phase == InputActionPhase::Canceled)
        holdingButtonAim = false;
}

void Character::OnTryHolster(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed)
        return;
    if (!CanPlayAnimationHolster())
        return;
    SetHolstered(!latches.holstered);
    // Set for drawing as well as for putting away; the end event of the animation clears it.
    latches.holstering = true;
}

void Character::OnTryThrowGrenade(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed)
        return;
    if (CanPlayAnimationGrenadeThrow())
        PlayGrenadeThrow();
}

void Character::OnTryMelee(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed)
        return;
    if (CanPlayAnimationMelee())
        PlayMelee();
}

void Character::OnTryRun(const InputActionContext& context) {
    if (!cursorLocked)
        return;
    // Only the hold is recorded. Whether the player really runs is settled each frame in Update.
    if (context.phase == InputActionPhase::Started)
        holdingButtonRun = true;
    if (context.phase == InputActionPhase::Canceled)
        holdingButtonRun = false;
}

void Character::OnTryJump(const InputActionContext&) {
    if (!cursorLocked)
        return;
    engine::Log::Info("Jumping!");
}

void Character::OnTryInventoryNext(const InputActionContext& context) {
    if (!cursorLocked || context.phase != InputActionPhase::Performed || !inventory)
        return;
    // A plain button always steps to the next gun. A scroll wheel steps by its sign: y above 0
    // goes to the next index, otherwise GetLastIndex is used.
    const int index =
        !context.isVector || context.value.y > 0.0f ? inventory->GetNextIndex() : inventory->GetLastIndex();
    // An unchanged index is dropped, so the gun in hand is not put away just to be drawn again.
    if (index != inventory->GetEquippedIndex() && CanChangeWeapon())
        StartRoutine(Equip(index));
}

void Character::OnLockCursor(const InputActionContext& context) {
    // Reacts to one phase alone; toggling on every phase of a press would undo itself.
    if (context.phase == InputActionPhase::Performed)
        cursorLocked = !cursorLocked;
}

void Character::OnMove(const InputActionContext& context) {
    // Writing zero while unlocked also stops a movement that was under way when the cursor was
    // released.
    axisMovement = cursorLocked ? context.value : Vector2{};
}

void Character::OnLook(const InputActionContext& context) {
    axisLook = cursorLocked ? context.value : Vector2{};
    if (latches.aiming && equippedWeapon && equippedWeaponScope) {
        // Scales the value just stored, so the factor does not build up between events: at 0.5 a
        // look of (4, 2) becomes (2, 1).
        axisLook *= equippedWeaponScope->GetMultiplierMouseSensitivity();
    }
}

void Character::OnUpdateTutorial(const InputActionContext& context) {
    // The text shows for as long as the key is held.
    if (context.phase == InputActionPhase::Started)
        tutorialTextVisible = true;
    if (context.phase == InputActionPhase::Canceled)
        tutorialTextVisible = false;
}
