#pragma once
// The look control's turning rules (PlayerRotation) as plain functions: stick input accumulates into
// yaw and pitch within limits, and the rig eases toward the resulting heading.
#include "engine/core/Math.h"

namespace LookRules {

struct Limits {
    float yawMin = -100.0f;
    float yawMax = 95.0f;
    float pitchMin = -8.0f;
    float pitchMax = 82.0f;
};

// Adds one frame of stick input (already read from the device) to yaw and pitch and clamps both.
// The lower pitch limit moves with the level's pitch offset `beginX`; the upper one does not.
void Accumulate(float& yaw, float& pitch, engine::Vector2 stick, float speedH, float speedV, float ratio,
                const Limits& limits, float beginX);

// The rig's local rotation for the accumulated angles: Euler(pitch, yaw, 0) read back in [0, 360),
// offset by the level's pitch and the starting heading.
engine::Quaternion Target(float pitch, float yaw, float beginX, float beginY);

// One frame of easing toward `target`: normalised linear interpolation by min(1, deltaTime × 25).
engine::Quaternion Step(const engine::Quaternion& current, const engine::Quaternion& target, float deltaTime);

}  // namespace LookRules
