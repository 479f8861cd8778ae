/*
 * Stateless aiming arithmetic: directions become yaw and pitch in degrees, which scale into a
 * clamped stick deflection, while the hit test compares an angular error with the target's
 * apparent size.
 */
#include "game/bot/BotAim.h"

#include <cmath>

using engine::Vector2;
using engine::Vector3;
using engine::Mathf::Rad2Deg;

namespace BotAim {

Vector3 LeadPoint(const Vector3& shooter, const Vector3& target, const Vector3& velocity,
                  float projectileSpeed) {
    if (projectileSpeed <= 0.0f)
        return target;
    // |d + v t| = s t  =>  (v.v - s^2) t^2 + 2 (d.v) t + d.d = 0, the smallest positive root.
    const Vector3 d = target - shooter;
    const float a = Vector3::Dot(velocity, velocity) - projectileSpeed * projectileSpeed;
    const float b = 2.0f * Vector3::Dot(d, velocity);
    const float c = Vector3::Dot(d, d);
    float t = -1.0f;
    // At equal speeds the squared term vanishes: a target 10 away closing at 5, against a
    // projectile at 5, gives b = -100, c = 100, t = 1.
    if (std::fabs(a) < 1e-6f) {
        if (std::fabs(b) > 1e-6f)
            t = -c / b;
    } else {
        const float disc = b * b - 4.0f * a * c;
        if (disc >= 0.0f) {
            const float root = std::sqrt(disc);
            const float t1 = (-b - root) / (2.0f * a);
            const float t2 = (-b + root) / (2.0f * a);
            const float lo = std::min(t1, t2), hi = std::max(t1, t2);
            // A faster projectile gives one negative root, a meeting in the past, so the positive
            // one is taken.
            t = lo > 0.0f ? lo : hi;
        }
    }
    // No future meeting, or a NaN, falls back to the target's present position.
    if (!(t > 0.0f))
        return target;
    return target + velocity * t;
}

Vector2 TurnToward(const Vector3& localDirection) {
    const float horizontal =
        std::sqrt(localDirection.x * localDirection.x + localDirection.z * localDirection.z);
    return {std::atan2(localDirection.x, localDirection.z) * Rad2Deg,
            std::atan2(localDirection.y, horizontal) * Rad2Deg};
}

Vector2 StickFor(Vector2 turn, float degreesPerFrame, float gain) {
    if (degreesPerFrame <= 0.0f)
        return {};
    // With gain 1 and 10 degrees per frame, a 5 degree turn gives 0.5.
    const float k = gain / degreesPerFrame;
    return {engine::Mathf::Clamp(turn.x * k, -1.0f, 1.0f), engine::Mathf::Clamp(turn.y * k, -1.0f, 1.0f)};
}

float MaxErrorDegrees(float accuracy) {
    const float miss = 1.0f - engine::Mathf::Clamp01(accuracy);
    // Accuracy 0.75 allows 3 degrees.
    return 12.0f * miss;
}

bool OnTarget(float offDegrees, float distance, float radius) {
    if (distance <= radius)
        return true;
    // Radius 0.3 at distance 10 allows about 1.7 degrees.
    return offDegrees <= std::atan2(radius, distance) * Rad2Deg;
}

}  // namespace BotAim
