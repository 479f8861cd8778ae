/*
 * Turns each arm's shoulder, elbow and hand so that the hand meets its target. Compute runs Solve
 * for the left arm, then for the right. Solve measures the present pose, works out the joint
 * angles that give the needed reach, bends and swings the arm, then blends from the old pose by
 * weight.
 */
#include "game/player/CharacterKinematics.h"

#include <cmath>

namespace {

using engine::Quaternion;
using engine::Vector3;
using engine::Mathf::Clamp;
using engine::Mathf::Rad2Deg;

// In radians; the clamp stops a rounded dot product such as 1.0000001 from making acos return NaN.
float AngleBetween(const Vector3& u, const Vector3& v) {
    return std::acos(Clamp(Vector3::Dot(u.Normalized(), v.Normalized()), -1.0f, 1.0f));
}

}  // namespace

void CharacterKinematics::Compute(float weightLeft, float weightRight) {
    Solve(armLeft, weightLeft);
    Solve(armRight, weightRight);
}

void CharacterKinematics::Solve(const Arm& arm, float weight) {
    if (!arm.upper || !arm.lower || !arm.hand || !arm.target)
        return;
    weight = engine::Mathf::Clamp01(weight);
    if (weight <= 0.0f)
        return;

    engine::Transform& upper = *arm.upper;
    engine::Transform& lower = *arm.lower;
    engine::Transform& hand = *arm.hand;
    const Vector3 a = upper.position();
    const Vector3 b = lower.position();
    const Vector3 c = hand.position();
    const Vector3 t = arm.target->position();
    const float lab = Vector3::Distance(a, b);
    const float lcb = Vector3::Distance(b, c);
    // A bone of no length would put a zero divisor into the cosine formulas below.
    if (lab < 1e-5f || lcb < 1e-5f)
        return;
    const float eps = 1e-4f;
    // Keeps the triangle solvable: with bones of 0.3 and 0.25 and a target 0.8 away, the reach
    // becomes 0.5499, so the arm points at the target almost straight and the hand stops short.
    const float lat = Clamp(Vector3::Distance(a, t), eps, lab + lcb - eps);

    // Present and wanted angles at the shoulder and the elbow (law of cosines).
    const float acAb0 = AngleBetween(c - a, b - a);
    const float baBc0 = AngleBetween(a - b, c - b);
    // With both bones and the reach at 0.3 the triangle is equilateral, so both wanted angles are
    // 60 degrees.
    const float acAb1 =
        std::acos(Clamp((lcb * lcb - lab * lab - lat * lat) / (-2.0f * lab * lat), -1.0f, 1.0f));
    const float baBc1 =
        std::acos(Clamp((lat * lat - lab * lab - lcb * lcb) / (-2.0f * lab * lcb), -1.0f, 1.0f));

    const Vector3 bendToward = arm.hint ? arm.hint->position() - a : b - a;
    Vector3 axis0 = Vector3::Cross(c - a, bendToward).Normalized();
    if (axis0.SqrMagnitude() < 0.5f)
        axis0 = Vector3::Cross(c - a, Vector3::up()).Normalized();

    const Quaternion upperLocal = upper.localRotation();
    const Quaternion lowerLocal = lower.localRotation();

    // Bend the shoulder and the elbow in the plane of the hint until the hand is as far from the
    // shoulder as the target, then swing the whole arm onto the target.
    upper.SetRotation(Quaternion::AngleAxis((acAb1 - acAb0) * Rad2Deg, axis0) * upper.rotation());
    lower.SetRotation(Quaternion::AngleAxis((baBc1 - baBc0) * Rad2Deg, axis0) * lower.rotation());
    const Vector3 reach = hand.position() - a;
    // This axis vanishes when the arm already lies along the line to the target, and the swing is
    // then skipped.
    const Vector3 axis1 = Vector3::Cross(reach, t - a).Normalized();
    if (axis1.SqrMagnitude() > 0.5f) {
        upper.SetRotation(Quaternion::AngleAxis(AngleBetween(reach, t - a) * Rad2Deg, axis1) *
                          upper.rotation());
    }
    const Quaternion upperSolved = upper.localRotation();
    const Quaternion lowerSolved = lower.localRotation();

    // Blending local rotations keeps the shoulder's blend from being counted again in the elbow.
    upper.SetLocalRotation(Quaternion::Slerp(upperLocal, upperSolved, weight));
    lower.SetLocalRotation(Quaternion::Slerp(lowerLocal, lowerSolved, weight));
    hand.SetRotation(Quaternion::Slerp(hand.rotation(), arm.target->rotation(), weight));
}
