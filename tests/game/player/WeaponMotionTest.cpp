/*
 * Pins down the weapon sway arithmetic with small hand-checked numbers. Look and movement input
 * are scaled by a Sway into a target pose, StepSway moves the current pose towards that target,
 * and BoneOffset adds the result to the standing, aiming and action offsets. The calls take their
 * state as arguments, so each test builds its own input and needs no fixture.
 */
#include <gtest/gtest.h>

#include "game/player/WeaponMotion.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using WeaponMotion::Pose;

void ExpectNear(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Look swings x, y, yaw and pitch while movement uses z, so a wrong component in a result shows
// which source leaked.
Sway MakeSway(float scale) {
    Sway s;
    s.look.location.horizontal = Vector3{1, 0, 0} * scale;
    s.look.location.vertical = Vector3{0, 1, 0} * scale;
    s.look.rotation.horizontal = Vector3{0, 10, 0} * scale;
    s.look.rotation.vertical = Vector3{10, 0, 0} * scale;
    s.movement.location.horizontal = Vector3{0, 0, 1} * scale;
    s.movement.rotation.vertical = Vector3{0, 0, 5} * scale;
    return s;
}

TEST(WeaponMotionTest, InputIsClampedPerAxisAndScalesTheSway) {
    const Sway s = MakeSway(1.0f);
    // The 3 is clamped to 1 and -0.5 stays, so rotation is 1 * {0, 10, 0} - 0.5 * {10, 0, 0} =
    // {-5, 10, 0}.
    const Pose p = WeaponMotion::LookPart(s, {3.0f, -0.5f});
    ExpectNear(p.location, {1, -0.5f, 0});
    ExpectNear(p.rotation, {-5, 10, 0});
}

TEST(WeaponMotionTest, TheTargetBlendsIntoTheScopeSwayWhileAiming) {
    const Sway gun = MakeSway(1.0f);
    const Sway scope = MakeSway(0.2f);
    const Pose rest = WeaponMotion::SwayTarget(gun, scope, {1, 0}, {0, 1}, 0.0f);
    ExpectNear(rest.location, {1, 0, 0});
    ExpectNear(rest.rotation, {0, 10, 5});
    // The blend is clamped to 1; unclamped, 1.7 would give x = 1 - 0.8 * 1.7 = -0.36.
    const Pose aimed = WeaponMotion::SwayTarget(gun, scope, {1, 0}, {0, 1}, 1.7f);
    ExpectNear(aimed.location, {0.2f, 0, 0});
    const Pose half = WeaponMotion::SwayTarget(gun, scope, {1, 0}, {0, 1}, 0.5f);
    ExpectNear(half.location, {0.6f, 0, 0});
}

TEST(WeaponMotionTest, WithoutInputTheSwaySettlesAtNone) {
    const Sway gun = MakeSway(1.0f);
    Pose sway{{0.3f, -0.2f, 0.1f}, {4, 2, -1}};
    for (int i = 0; i < 600; ++i) {
        // Each step covers 10 / 60, a sixth, of what is left, so 600 steps leave practically
        // nothing.
        WeaponMotion::StepSway(sway, WeaponMotion::SwayTarget(gun, gun, {}, {}, 0.0f), 1.0f / 60.0f, 10.0f);
    }
    ExpectNear(sway.location, {});
    ExpectNear(sway.rotation, {});
}

TEST(WeaponMotionTest, ALongFrameOvershoots) {
    Pose sway;
    // The factor 0.3 * 10 = 3 is not capped at 1, so a target of 1 is passed.
    WeaponMotion::StepSway(sway, {{1, 0, 0}, {}}, 0.3f, 10.0f);
    EXPECT_FLOAT_EQ(sway.location.x, 3.0f);
}

TEST(WeaponMotionTest, InputSmoothingNeverPassesItsTarget) {
    // The allowed step of 0.5 * 8 = 4 exceeds the distance of 1, so the result stops exactly on
    // the target.
    EXPECT_EQ(WeaponMotion::SmoothInput({0, 0}, {1, -1}, 0.5f, 8.0f), (Vector2{1, -1}));
    const Vector2 step = WeaponMotion::SmoothInput({0, 0}, {1, 0}, 1.0f / 60.0f, 8.0f);
    EXPECT_NEAR(step.x, 8.0f / 60.0f, 1e-6f);
}

TEST(WeaponMotionTest, TheBoneOffsetFollowsTheAimBlend) {
    Offsets o;
    o.standingLocation = {0.1f, 0, 0};
    o.aimingLocation = {0, -0.05f, 0.02f};
    o.actionLocation = {0, 0, -0.2f};
    o.standingRotation = {0, 0, 4};
    const Vector3 scopeLoc{0, -0.01f, 0};
    const Pose sway{{0.01f, 0, 0}, {1, 0, 0}};

    // Standing 0.1 plus sway 0.01 gives x, and action -0.2 at weight 0.5 gives z; the scope adds
    // nothing yet.
    const Pose rest = WeaponMotion::BoneOffset(sway, o, scopeLoc, {}, 0.0f, 0.5f);
    ExpectNear(rest.location, {0.11f, 0, -0.1f});
    ExpectNear(rest.rotation, {1, 0, 4});

    // Fully aimed, y is -0.05 - 0.01 from the aiming and scope offsets, and the action offset
    // drops out despite its weight of 0.5.
    const Pose aimed = WeaponMotion::BoneOffset(sway, o, scopeLoc, {}, 1.0f, 0.5f);
    ExpectNear(aimed.location, {0.01f, -0.06f, 0.02f});
    ExpectNear(aimed.rotation, {1, 0, 0});
}

TEST(WeaponMotionTest, AScopeBelowOneZoomsInWhileAiming) {
    EXPECT_FLOAT_EQ(WeaponMotion::FieldOfView(100.0f, 0.5f, 0.0f), 100.0f);
    EXPECT_FLOAT_EQ(WeaponMotion::FieldOfView(100.0f, 0.5f, 1.0f), 50.0f);
    EXPECT_FLOAT_EQ(WeaponMotion::FieldOfView(100.0f, 0.5f, 0.5f), 75.0f);
}

}  // namespace
