/*
 * Drives a rigid body by setting its horizontal velocity on each fixed step, and loops a footstep
 * clip while that body moves on the ground. Update refreshes the equipped gun and the sound,
 * FixedUpdate turns input into a smoothed velocity, and OnCollisionStay looks for ground under the
 * capsule. They share the grounded flag, which FixedUpdate clears and a collision must set again.
 */
#include "game/player/Movement.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "game/player/InventoryBehaviour.h"

using engine::Vector2;
using engine::Vector3;

// Running wins over aiming when both are set, and the direction multipliers count only for
// walking. With the default speeds, walking input (1, -1) gives 5 × 0.8 = 4 sideways and -4
// forward.
Vector3 Movement::LocalVelocity(Vector2 input, bool running, bool aiming, const Speeds& s) {
    if (running)
        return {input.x * s.running, 0.0f, input.y * s.running};
    if (aiming)
        return {input.x * s.aiming, 0.0f, input.y * s.aiming};
    return {input.x * s.walking * s.sideways, 0.0f,
            input.y * s.walking * (input.y > 0.0f ? s.forward : s.backwards)};
}

void Movement::Awake() {
    MonoBase::Awake();
    playerCharacter = engine::FindObjectOfType<CharacterBehaviour>();
}

void Movement::Start() {
    rigidBody = GetComponent<engine::Rigidbody>();
    if (rigidBody)
        rigidBody->SetConstraints(engine::RigidbodyConstraints::FreezeRotation);
    capsule = GetComponent<engine::CapsuleCollider>();
    audioSource = GetComponent<engine::AudioSource>();
    if (audioSource) {
        audioSource->SetClip(audioClipWalking);
        audioSource->SetLoop(true);
    }
    // Smoothing starts from the body's present velocity, so the first step does not jump.
    smoothVelocity = rigidBody ? rigidBody->velocity() : Vector3::zero();
    smoothVelocityRate = Vector3::zero();
}

void Movement::Update() {
    InventoryBehaviour* inventory = playerCharacter ? playerCharacter->GetInventory() : nullptr;
    equippedWeapon = inventory != nullptr ? inventory->GetEquipped() : nullptr;
    PlayFootstepSounds();
}

void Movement::FixedUpdate() {
    MoveCharacter();
    // Cleared after the move, so the body stays grounded only if OnCollisionStay finds ground
    // again.
    grounded = false;
}

void Movement::MoveCharacter() {
    if (!rigidBody || !playerCharacter)
        return;
    const Speeds speeds{speedWalking,
                        speedAiming,
                        speedRunning,
                        walkingMultiplierForward,
                        walkingMultiplierSideways,
                        walkingMultiplierBackwards};
    const Vector3 local = LocalVelocity(playerCharacter->GetInputMovement(), playerCharacter->IsRunning(),
                                        playerCharacter->IsAiming(), speeds);
    Vector3 desired = transform()->TransformDirection(local);
    // The gun scales the target, not the smoothed velocity, so changing guns also eases in.
    if (equippedWeapon) {
        desired.x *= equippedWeapon->GetMultiplierMovementSpeed();
        desired.z *= equippedWeapon->GetMultiplierMovementSpeed();
    }
    desired.y = 0.0f;
    const float dt = engine::Time::fixedDeltaTime();
    // SmoothDamp updates the rate it is given, so each axis needs its own rate kept from step to
    // step.
    smoothVelocity.x =
        engine::Mathf::SmoothDamp(smoothVelocity.x, desired.x, smoothVelocityRate.x, movementSmoothness, dt);
    smoothVelocity.z =
        engine::Mathf::SmoothDamp(smoothVelocity.z, desired.z, smoothVelocityRate.z, movementSmoothness, dt);
    // Vertical velocity is overwritten with zero on each step, so this code gives the body no fall
    // or jump speed.
    smoothVelocity.y = 0.0f;
    rigidBody->SetVelocity(smoothVelocity);
}

void Movement::OnCollisionStay(const engine::Collision&) {
    if (!capsule)
        return;
    const Vector3 scale = transform()->lossyScale();
    // Slightly thinner than the capsule, so that walls it merely touches at the side are not taken
    // for ground.
    const float radius = capsule->radius() * std::max(scale.x, scale.z) - 0.01f;
    const float halfHeight = capsule->height() * 0.5f * scale.y;
    const Vector3 center = transform()->TransformPoint(capsule->center());
    // The sphere ends about half a radius below the capsule's foot. At scale 1 with height 2 and
    // radius 0.5, it has radius 0.49, travels 0.755 and reaches 1.245 below the centre, 0.245 past
    // the foot.
    groundHits =
        engine::Physics::SphereCastAll(center, radius, Vector3::down(), halfHeight - radius * 0.5f,
                                       engine::Physics::AllLayers, engine::QueryTriggerInteraction::Ignore);
    for (const engine::RaycastHit& hit : groundHits) {
        // The cast starts inside the body's own capsule, which must not count as ground.
        if (hit.collider != nullptr && hit.collider != capsule.Get()) {
            groundHits.clear();
            grounded = true;
            return;
        }
    }
}

void Movement::PlayFootstepSounds() {
    if (!audioSource)
        return;
    // The limit is on the squared speed, so steps sound from a speed of about 0.32.
    if (grounded && rigidBody && rigidBody->velocity().SqrMagnitude() > 0.1f) {
        const engine::AudioClipPtr& clip =
            playerCharacter && playerCharacter->IsRunning() ? audioClipRunning : audioClipWalking;
        if (audioSource->clip() != clip)
            audioSource->SetClip(clip);
        if (!audioSource->isPlaying())
            audioSource->Play();
    } else if (audioSource->isPlaying()) {
        // Pausing keeps the clip's position, so the next steps go on from there.
        audioSource->Pause();
    }
}
