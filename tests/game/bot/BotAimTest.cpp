/*
 * Checks the bot's aiming arithmetic on plain numbers, without a scene, a clock or shared state.
 * The functions cover the steps of a shot: where to aim, how far to turn, how hard to push the
 * stick, how much error to allow and whether the view is on the body. Each test stands alone and
 * can run in any order.
 */
#include "game/bot/BotAim.h"

#include <gtest/gtest.h>

using engine::Vector2;
using engine::Vector3;

namespace {

TEST(BotAimTest, LeadMeetsAMovingTargetAtTheProjectileSpeed) {
    const Vector3 shooter{0, 10, 0};
    const Vector3 target{20, 0, 30};
    const Vector3 velocity{-3, 0, 1.5f};
    const float speed = 60.0f;
    const Vector3 aim = BotAim::LeadPoint(shooter, target, velocity, speed);
    // The projectile's flight time to the aim point equals the target's time to get there.
    const float flight = Vector3::Distance(shooter, aim) / speed;
    const Vector3 targetThen = target + velocity * flight;
    // Aiming at the target itself would miss by about 2.1 units: 37.4 units of flight at speed 60
    // take 0.62 seconds, and the target moves 3.35 units per second.
    EXPECT_NEAR(Vector3::Distance(aim, targetThen), 0.0f, 1e-3f);
    EXPECT_GT(Vector3::Distance(aim, target), 0.1f);
}

TEST(BotAimTest, LeadFallsBackToTheTargetWhenItCannotBeCaught) {
    const Vector3 shooter{0, 0, 0};
    const Vector3 target{0, 0, 10};
    // Running straight away faster than the projectile.
    EXPECT_EQ(BotAim::LeadPoint(shooter, target, {0, 0, 50}, 20.0f), target);
    // With no speed there is no flight time to solve for.
    EXPECT_EQ(BotAim::LeadPoint(shooter, target, {3, 0, 0}, 0.0f), target);
    // A standing target needs no lead.
    EXPECT_EQ(BotAim::LeadPoint(shooter, target, {}, 100.0f), target);
}

TEST(BotAimTest, TurnTowardUsesTheViewFrame) {
    struct Case {
        Vector3 local;
        Vector2 turn;
    };
    // Angles are in degrees, with right and up positive. {1, 0, 1} lies as far right as ahead,
    // which gives 45.
    const Case cases[] = {
        {{0, 0, 1}, {0, 0}},    {{1, 0, 1}, {45, 0}},  // right
        {{-1, 0, 0}, {-90, 0}},                        // left
        {{0, 1, 1}, {0, 45}},                          // up
        {{0, -1, 1}, {0, -45}},                        // down
    };
    for (const Case& c : cases) {
        const Vector2 turn = BotAim::TurnToward(c.local);
        EXPECT_NEAR(turn.x, c.turn.x, 1e-3f);
        EXPECT_NEAR(turn.y, c.turn.y, 1e-3f);
    }
}

TEST(BotAimTest, StickSaturatesFarFromTheGoalAndEasesOffNearIt) {
    const Vector2 far = BotAim::StickFor({90, -60}, 0.25f);
    EXPECT_FLOAT_EQ(far.x, 1.0f);
    EXPECT_FLOAT_EQ(far.y, -1.0f);
    const Vector2 near = BotAim::StickFor({0.1f, -0.05f}, 0.25f);
    // Only sign and limits are checked here, so the easing can be tuned.
    EXPECT_GT(near.x, 0.0f);
    EXPECT_LT(near.x, 1.0f);
    EXPECT_LT(near.y, 0.0f);
    EXPECT_GT(near.y, -1.0f);
    EXPECT_EQ(BotAim::StickFor({0, 0}, 0.25f), Vector2(0, 0));
}

TEST(BotAimTest, ErrorGrowsAsAccuracyFalls) {
    EXPECT_FLOAT_EQ(BotAim::MaxErrorDegrees(1.0f), 0.0f);
    EXPECT_GT(BotAim::MaxErrorDegrees(0.5f), 0.0f);
    EXPECT_GT(BotAim::MaxErrorDegrees(0.0f), BotAim::MaxErrorDegrees(0.5f));
    EXPECT_FLOAT_EQ(BotAim::MaxErrorDegrees(2.0f), 0.0f);  // clamped
}

TEST(BotAimTest, OnTargetWhenTheViewCoversTheBody) {
    EXPECT_TRUE(BotAim::OnTarget(1.0f, 20.0f, 0.5f));  // atan(0.5/20) = 1.43 degrees
    EXPECT_FALSE(BotAim::OnTarget(2.0f, 20.0f, 0.5f));
    // The angle alone would fail, as atan(0.5/0.3) is about 59 degrees.
    EXPECT_TRUE(BotAim::OnTarget(80.0f, 0.3f, 0.5f));  // inside the body
}

}  // namespace
