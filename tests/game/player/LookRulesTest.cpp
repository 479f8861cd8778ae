/*
 * Checks the arithmetic of looking around: stick input is added up into clamped angles, the angles
 * become a target rotation, and the rig eases toward it by the frame's length. The rules keep no
 * state of their own; yaw and pitch belong to the caller and are updated in place.
 */
#include <gtest/gtest.h>

#include "game/player/LookRules.h"

namespace {

using engine::Quaternion;
using engine::Vector2;

TEST(LookRulesTest, YawStopsAtItsLimits) {
    const LookRules::Limits limits;
    float yaw = 0, pitch = 0;
    // speedH 2, ratio 8: a full deflection turns 0.25 degrees a frame.
    for (int i = 0; i < 1000; ++i) LookRules::Accumulate(yaw, pitch, {1, 0}, 2, 2, 8, limits, 0);
    // The limit is reached after 95 / 0.25 = 380 frames, and the way back to -100 takes 780, so
    // both loops run well past the clamp.
    EXPECT_FLOAT_EQ(yaw, 95.0f);
    for (int i = 0; i < 2000; ++i) LookRules::Accumulate(yaw, pitch, {-1, 0}, 2, 2, 8, limits, 0);
    EXPECT_FLOAT_EQ(yaw, -100.0f);
}

TEST(LookRulesTest, PitchLimitsMoveWithTheLevelOffsetBelowOnly) {
    struct Row {
        float beginX;
        float stickY;
        float expected;
    } rows[] = {
        // Stick up lowers pitch (looks up); stick down raises it.
        {0, 1, -8}, {0, -1, 82}, {20, 1, -28}, {20, -1, 82}, {-10, 1, 2},
    };
    for (const Row& r : rows) {
        float yaw = 0, pitch = 0;
        for (int i = 0; i < 2000; ++i)
            LookRules::Accumulate(yaw, pitch, {0, r.stickY}, 2, 2, 8, {}, r.beginX);
        // The upper look limit is -8 minus beginX: 20 gives -28 and -10 gives 2, while the other
        // end stays at 82. In the last row the limit lies above the starting pitch of 0, so the
        // clamp raises pitch although the stick pushes it down.
        EXPECT_FLOAT_EQ(pitch, r.expected) << "beginX " << r.beginX << " stick " << r.stickY;
    }
}

TEST(LookRulesTest, TheTargetAddsTheStartingHeadingAndPitch) {
    const Quaternion target = LookRules::Target(10, -30, 5, 90);
    // Pitch is 10 + 5 and heading is -30 + 90.
    const Quaternion expected = Quaternion::Euler(15, 60, 0);
    EXPECT_NEAR(Quaternion::Angle(target, expected), 0.0f, 0.01f);
}

TEST(LookRulesTest, TheRigEasesTowardTheTargetAndArrivesOnALongFrame) {
    const Quaternion from = Quaternion::identity();
    const Quaternion to = Quaternion::Euler(0, 40, 0);
    const Quaternion step = LookRules::Step(from, to, 1.0f / 60.0f);
    const float moved = Quaternion::Angle(from, step);
    // One frame at 60 a second covers between a quarter and three quarters of the 40 degrees; a
    // frame of 0.1 s must land on the target without overshooting.
    EXPECT_GT(moved, 10.0f);
    EXPECT_LT(moved, 30.0f);
    EXPECT_NEAR(Quaternion::Angle(LookRules::Step(from, to, 0.1f), to), 0.0f, 0.01f);
}

}  // namespace
