/*
 * Runs a gun's ammunition count, its animator states and the spawning of its bullets. Awake finds
 * the animator, attachment manager and player camera; Start then takes the equipped parts and
 * fills the magazine. Fire spends one round, aims from the camera and launches the bullets from
 * the muzzle socket. Reload plays the animation, while the count rises in FillAmmunition, so a
 * reload needs both calls.
 */
#include "game/player/Weapon.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/AnimatorCalls.h"
#include "game/player/CharacterBehaviour.h"
#include "game/player/MagazineBehaviour.h"
#include "game/player/MuzzleBehaviour.h"
#include "game/player/ScopeBehaviour.h"
#include "game/player/WeaponAttachmentManager.h"
#include "game/player/legacy/Projectile.h"
#include "game/player/legacy/ProjectileScript.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
const int HashReloading = AnimatorCalls::Hash("Reloading");
const int HashSlideBack = AnimatorCalls::Hash("Slide Back");
}  // namespace

void Weapon::Awake() {
    MonoBase::Awake();
    animator = GetComponent<engine::Animator>();
    attachmentManager = GetComponent<WeaponAttachmentManager>();
    // The scene's one player character, looked up once.
    characterBehaviour = engine::FindObjectOfType<CharacterBehaviour>();
    // Without a world camera playerCamera stays null, and Fire then does nothing.
    if (characterBehaviour && characterBehaviour->GetCameraWorld()) {
        playerCamera = characterBehaviour->GetCameraWorld()->transform();
    }
}

void Weapon::Start() {
    if (attachmentManager) {
        scopeBehaviour = attachmentManager->GetEquippedScope();
        magazineBehaviour = attachmentManager->GetEquippedMagazine();
        muzzleBehaviour = attachmentManager->GetEquippedMuzzle();
        laserBehaviour = attachmentManager->GetEquippedLaser();
        gripBehaviour = attachmentManager->GetEquippedGrip();
    }
    // Must follow the magazine lookup above, because the total is 0 while magazineBehaviour is
    // null.
    ammunitionCurrent = GetAmmunitionTotal();
}

int Weapon::GetAmmunitionTotal() const {
    return magazineBehaviour ? magazineBehaviour->GetAmmunitionTotal() : 0;
}

engine::AudioClipPtr Weapon::GetAudioClipFire() const {
    return muzzleBehaviour ? muzzleBehaviour->GetAudioClipFire() : nullptr;
}

WeaponAttachmentManagerBehaviour* Weapon::GetAttachmentManager() const {
    return attachmentManager.Get();
}

float Weapon::GetFieldOfViewMultiplierAim() const {
    if (scopeBehaviour)
        return scopeBehaviour->GetFieldOfViewMultiplierAim();
    engine::Log::Error("Weapon has no scope equipped!");
    // A factor of 1 leaves the field of view unchanged when there is no scope.
    return 1.0f;
}

float Weapon::GetFieldOfViewMultiplierAimWeapon() const {
    if (scopeBehaviour)
        return scopeBehaviour->GetFieldOfViewMultiplierAimWeapon();
    engine::Log::Error("Weapon has no scope equipped!");
    return 1.0f;
}

void Weapon::Fire(float spreadMultiplier) {
    // These checks come before the count and the animation, so a gun that cannot shoot spends no
    // round.
    if (!muzzleBehaviour || !playerCamera)
        return;
    engine::Transform* socket = muzzleBehaviour->GetSocket();
    if (socket == nullptr)
        return;
    AnimatorCalls::Play(animator.Get(), "Fire", 0, 0.0f);
    // The clamp holds the count at 0 but does not stop the shot, so whether a round is left is for
    // the caller to check.
    ammunitionCurrent = std::clamp(ammunitionCurrent - 1, 0, GetAmmunitionTotal());
    if (ammunitionCurrent == 0)
        SetSlideBack(true);
    muzzleBehaviour->Effect();

    const Vector3 from = socket->position();
    const Vector3 eye = playerCamera->position();
    const Vector3 look = playerCamera->forward();
    engine::RaycastHit hit;
    // The ray starts at the eye rather than the muzzle, so it finds what lies under the centre of
    // the screen. The bullets are then turned from the socket toward that point, which makes up
    // for the gun sitting beside the eye.
    const bool aimed = engine::Physics::Raycast(eye, look, hit, maximumDistance, mask);
    // Filled once before the loop, so all bullets of one shot carry the same damage. Without a
    // character the damage stays 0.
    Shot shot;
    if (const CharacterBehaviour* shooter = characterBehaviour.Get()) {
        shot.Damage = shooter->TotalDamage();
        shot.Shooter = shooter->GetComponent<engine::Collider>();
    }
    for (int i = 0; i < shotCount; ++i) {
        Vector3 deviation = engine::Random::insideUnitSphere();
        deviation.z = 0.0f;
        // The flattened random point is scaled and turned into the socket's plane. It is added to
        // the aim point in world units: a spread of 0.5 with a multiplier of 0.6 shifts it by at
        // most 0.3, whatever the distance.
        deviation = socket->TransformDirection(deviation * (spread * spreadMultiplier));
        // Without anything under the centre of the screen, the bullet heads far along the view.
        const Vector3 toward = aimed ? hit.point + deviation : look * 1000.0f + deviation;
        const Quaternion rotation = Quaternion::LookRotation(toward - from);
        engine::Transform* bullet = PoolUtils::Spawn(prefabProjectile, from, rotation);
        if (bullet == nullptr)
            continue;
        if (auto* projectile = bullet->GetComponent<Legacy::Projectile>())
            projectile->Launch(shot);
        else if (auto* rocket = bullet->GetComponent<Legacy::ProjectileScript>())
            rocket->Launch(shot);
        if (auto* body = bullet->GetComponent<engine::Rigidbody>()) {
            // Set directly as a velocity, so the body's mass does not change the bullet's speed.
            body->SetVelocity(bullet->forward() * projectileImpulse);
        }
    }
}

void Weapon::Reload() {
    AnimatorCalls::SetBool(animator.Get(), HashReloading, true);
    // A cycled reload opens the same way whatever is left; other guns choose by whether a round
    // remains.
    const char* state = cycledReload ? "Reload Open" : HasAmmunition() ? "Reload" : "Reload Empty";
    AnimatorCalls::Play(animator.Get(), state, 0, 0.0f);
}

void Weapon::FillAmmunition(int amount) {
    const int total = GetAmmunitionTotal();
    // An amount of 0 means a full magazine. Otherwise the sum stays within the magazine: 28 plus 5
    // with a total of 30 gives 30.
    ammunitionCurrent = amount == 0 ? total : std::clamp(ammunitionCurrent + amount, 0, total);
}

void Weapon::SetSlideBack(bool back) {
    AnimatorCalls::SetBool(animator.Get(), HashSlideBack, back);
}
