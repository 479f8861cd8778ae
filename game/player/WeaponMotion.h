#pragma once
// The arms' motion rules: weapon sway from look and movement input, input smoothing, and the
// offsets added to the weapon bone after the animation has posed it. Plain functions so the
// character's frame step stays a list of calls.
#include "engine/core/Math.h"
#include "game/player/Offsets.h"
#include "game/player/Sway.h"

namespace WeaponMotion {

struct Pose {
    engine::Vector3 location;
    engine::Vector3 rotation;
};

// The part of `sway` for an input (x horizontal, y vertical), each clamped to [-1, 1].
Pose LookPart(const Sway& sway, engine::Vector2 input);
Pose MovementPart(const Sway& sway, engine::Vector2 input);

// The sway the gun moves toward: the gun's sway blended into the scope's aiming sway by the aim
// blend (clamped to [0, 1]), look and movement parts added.
Pose SwayTarget(const Sway& gun, const Sway& scopeAiming, engine::Vector2 lookSmooth,
                engine::Vector2 movementSmooth, float aimingAlpha);

// One unclamped step toward the target: a long frame may overshoot.
void StepSway(Pose& current, const Pose& target, float deltaTime, float swaySmoothValue);

// Moves `value` toward `target` by min(1, deltaTime * rate) of the remaining difference.
engine::Vector2 SmoothInput(engine::Vector2 value, engine::Vector2 target, float deltaTime, float rate);

// What is added to the weapon bone's local position and Euler angles after the animation:
// `actionAlpha` is the arms' "Alpha Action Offset".
Pose BoneOffset(const Pose& sway, const Offsets& gun, const engine::Vector3& scopeAimingLocation,
                const engine::Vector3& scopeAimingRotation, float aimingAlpha, float actionAlpha);

// Field of view blended from the resting value toward resting × multiplier by the aim blend.
float FieldOfView(float resting, float aimMultiplier, float aimingAlpha);

}  // namespace WeaponMotion
