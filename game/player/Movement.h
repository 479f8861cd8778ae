#pragma once
// Moves the rig's physical body from the character's movement input and plays footsteps while it
// walks on the ground. On the phone the movement input stays zero, so the body is held still.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/CharacterBehaviour.h"
#include "game/player/MovementBehaviour.h"
#include "game/player/WeaponBehaviour.h"

class Movement : public MovementBehaviour {
public:
    // Set by the rig's template.
    engine::AudioClipPtr audioClipWalking;
    engine::AudioClipPtr audioClipRunning;
    float speedWalking = 5.0f;
    float speedAiming = 3.0f;
    float speedRunning = 9.0f;
    float walkingMultiplierForward = 1.0f;
    float walkingMultiplierSideways = 0.8f;
    float walkingMultiplierBackwards = 0.8f;
    float movementSmoothness = 0.125f;

    // The velocity the input asks for, in the rig's own axes (x sideways, z forward), before the
    // gun's movement multiplier and the smoothing.
    struct Speeds {
        float walking, aiming, running, forward, sideways, backwards;
    };
    static engine::Vector3 LocalVelocity(engine::Vector2 input, bool running, bool aiming,
                                         const Speeds& speeds);

    float GetMultiplierForward() const override { return walkingMultiplierForward; }
    float GetMultiplierSideways() const override { return walkingMultiplierSideways; }
    float GetMultiplierBackwards() const override { return walkingMultiplierBackwards; }
    bool IsGrounded() const { return grounded; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionStay(const engine::Collision& collision) override;

private:
    void MoveCharacter();
    void PlayFootstepSounds();

    engine::Ref<engine::Rigidbody> rigidBody;
    engine::Ref<engine::CapsuleCollider> capsule;
    engine::Ref<engine::AudioSource> audioSource;
    // The smoothed velocity and its rate of change.
    engine::Vector3 smoothVelocity;
    engine::Vector3 smoothVelocityRate;
    bool grounded = false;
    engine::Ref<CharacterBehaviour> playerCharacter;
    engine::Ref<WeaponBehaviour> equippedWeapon;
    std::vector<engine::RaycastHit> groundHits = std::vector<engine::RaycastHit>(8);
};
