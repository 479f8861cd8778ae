/*
 * Holds no state: the caller keeps yaw and pitch, Accumulate changes them in place, Target turns
 * them into a rotation and Step moves the current rotation part of the way there.
 */
#include "game/player/LookRules.h"

namespace LookRules {

using engine::Quaternion;
using engine::Vector3;

void Accumulate(float& yaw, float& pitch, engine::Vector2 stick, float speedH, float speedV, float ratio,
                const Limits& limits, float beginX) {
    yaw += speedH * (stick.x / ratio);
    pitch -= (stick.y / ratio) * speedV;
    if (yaw > limits.yawMax)
        yaw = limits.yawMax;
    if (yaw < limits.yawMin)
        yaw = limits.yawMin;
    // With the default limits and a beginX of 10, pitch stays between -18 and 82.
    pitch = engine::Mathf::Clamp(pitch, limits.pitchMin - beginX, limits.pitchMax);
}

Quaternion Target(float pitch, float yaw, float beginX, float beginY) {
    Vector3 e = Quaternion::Euler(pitch, yaw, 0.0f).EulerAngles();
    e.x += beginX;
    e.y += beginY;
    return Quaternion::Euler(e);
}

Quaternion Step(const Quaternion& current, const Quaternion& target, float deltaTime) {
    // A frame of 0.02 s covers half of the remaining turn; from 0.04 s up the factor is capped at
    // 1 and the step lands on the target.
    return Quaternion::Lerp(current, target, std::min(1.0f, deltaTime * 25.0f));
}

}  // namespace LookRules
