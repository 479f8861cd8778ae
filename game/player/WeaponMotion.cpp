/*
 * Computes the arms' sway and bone offsets from values passed in, keeping no state of its own.
 * Smoothed input feeds SwayTarget, StepSway moves the caller's pose toward that target, and
 * BoneOffset adds the resulting pose to the gun's and scope's offsets.
 */
#include "game/player/WeaponMotion.h"

namespace WeaponMotion {

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Clamp01;

namespace {
// Scales each axis's full offset by its input and adds the two. Input (2, -0.5) becomes h = 1 and
// v = -0.5: the whole horizontal offset minus half the vertical one.
Pose Part(const Transformation& t, Vector2 input) {
    const float h = Clamp(input.x, -1.0f, 1.0f);
    const float v = Clamp(input.y, -1.0f, 1.0f);
    return {t.location.horizontal * h + t.location.vertical * v,
            t.rotation.horizontal * h + t.rotation.vertical * v};
}
}  // namespace

Pose LookPart(const Sway& sway, Vector2 input) {
    return Part(sway.look, input);
}

Pose MovementPart(const Sway& sway, Vector2 input) {
    return Part(sway.movement, input);
}

Pose SwayTarget(const Sway& gun, const Sway& scopeAiming, Vector2 lookSmooth, Vector2 movementSmooth,
                float aimingAlpha) {
    const float a = Clamp01(aimingAlpha);
    const Pose gunLook = LookPart(gun, lookSmooth);
    const Pose scopeLook = LookPart(scopeAiming, lookSmooth);
    const Pose gunMove = MovementPart(gun, movementSmooth);
    const Pose scopeMove = MovementPart(scopeAiming, movementSmooth);
    // At a = 0 only the gun's sway counts, at a = 1 only the scope's.
    return {Vector3::LerpUnclamped(gunLook.location, scopeLook.location, a) +
                Vector3::LerpUnclamped(gunMove.location, scopeMove.location, a),
            Vector3::LerpUnclamped(gunLook.rotation, scopeLook.rotation, a) +
                Vector3::LerpUnclamped(gunMove.rotation, scopeMove.rotation, a)};
}

void StepSway(Pose& current, const Pose& target, float deltaTime, float swaySmoothValue) {
    // With a rate of 10, a frame of 0.02 s covers 0.2 of the gap, and one of 0.15 s covers 1.5 and
    // passes the target by half of it.
    current.location += (target.location - current.location) * (deltaTime * swaySmoothValue);
    current.rotation += (target.rotation - current.rotation) * (deltaTime * swaySmoothValue);
}

Vector2 SmoothInput(Vector2 value, Vector2 target, float deltaTime, float rate) {
    // The cap makes a long frame land on the target instead of passing it.
    const float t = std::min(1.0f, deltaTime * rate);
    return value + (target - value) * t;
}

Pose BoneOffset(const Pose& sway, const Offsets& gun, const Vector3& scopeAimingLocation,
                const Vector3& scopeAimingRotation, float aimingAlpha, float actionAlpha) {
    const float a = Clamp01(aimingAlpha);
    // The action offset fades as aiming grows: with actionAlpha 1 and a = 0.25, three quarters of
    // it remain. The scope's offset grows by a instead. Since a is already clamped, the unclamped
    // blends cannot run past their ends.
    return {sway.location + Vector3::LerpUnclamped(gun.standingLocation, gun.aimingLocation, a) +
                scopeAimingLocation * a +
                Vector3::LerpUnclamped(gun.actionLocation * actionAlpha, Vector3::zero(), a),
            sway.rotation + Vector3::LerpUnclamped(gun.standingRotation, gun.aimingRotation, a) +
                scopeAimingRotation * a +
                Vector3::LerpUnclamped(gun.actionRotation * actionAlpha, Vector3::zero(), a)};
}

float FieldOfView(float resting, float aimMultiplier, float aimingAlpha) {
    // A resting 60 with multiplier 0.5 gives 45 at half aim.
    return engine::Mathf::Lerp(resting, resting * aimMultiplier, aimingAlpha);
}

}  // namespace WeaponMotion
