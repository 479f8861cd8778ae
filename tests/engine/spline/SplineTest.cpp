/*
 * Checks curves through given points and the followers that ride them. SplinePath measures its
 * curve by distance, so positions, percentages and triggers refer to length travelled and not to
 * point numbers. A SplineFollower advances by speed times game time in a frame, fires the triggers
 * it crosses in path order, and raises an event on reaching an end. Frames steps the game by 1/60
 * s, which is what lets the tests name the exact frame of an event.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using test::EngineTest;

void ExpectNear(const Vector3& a, const Vector3& b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

SplinePath* MakePath(std::vector<Vector3> points, bool closed = false) {
    auto* path = GameObject::Create("Path")->AddComponent<SplinePath>();
    path->SetPoints(std::move(points), closed);
    return path;
}

// The first point is not repeated at the end, as the closed flag joins the last back to it. With n
// = 16 and r = 5, i = 4 gives an angle of PI/2 and the point (0, 0, 5).
std::vector<Vector3> Circle(int n, float r) {
    std::vector<Vector3> pts;
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * Mathf::PI * i / n;
        pts.push_back({r * std::cos(a), 0, r * std::sin(a)});
    }
    return pts;
}

class SplineTest : public EngineTest {};

TEST_F(SplineTest, AStraightPathIsAsLongAsTheLineAndMeasuredByDistance) {
    // Unevenly spaced points on one line: the curve must not overshoot or double back.
    SplinePath* path = MakePath({{0, 0, 0}, {3, 0, 0}, {10, 0, 0}});
    EXPECT_NEAR(path->length(), 10.0f, 1e-4f);
    for (float d : {0.0f, 1.5f, 3.0f, 6.5f, 9.9f, 10.0f}) {
        SplineSample s = path->EvaluateAtDistance(d);
        ExpectNear(s.position, {d, 0, 0}, 1e-3f);
        ExpectNear(s.tangent, {1, 0, 0}, 1e-4f);
        // Percent is the share of the length: 6.5 of 10 units is 0.65.
        EXPECT_NEAR(s.percent, d / 10.0, 1e-6);
    }
    // Half way is x = 5 although the middle control point sits at 3, so uneven spacing does not
    // skew the percentage.
    ExpectNear(path->Evaluate(0.5).position, {5, 0, 0}, 1e-3f);
    ExpectNear(path->EvaluateAtDistance(-4).position, {0, 0, 0}, 1e-6f);  // clamped to the ends
    ExpectNear(path->EvaluateAtDistance(14).position, {10, 0, 0}, 1e-6f);

    // The nearest point on a line along X keeps the x and drops the offsets in y and z.
    SplineSample closest = path->Project({6, 4, -1});
    EXPECT_NEAR(closest.distance, 6.0f, 1e-3f);
    ExpectNear(closest.position, {6, 0, 0}, 1e-3f);
}

TEST_F(SplineTest, ACircleOfPointsIsNearlyTwoPiRAndEvenlyParameterised) {
    const float r = 5.0f;
    SplinePath* path = MakePath(Circle(16, r), true);
    const float circumference = 2.0f * Mathf::PI * r;
    // The circumference is about 31.416 and the tolerance about 0.063. Straight chords between the
    // 16 points would add up to about 31.214 and fail, so the curve has to bulge between them.
    EXPECT_NEAR(path->length(), circumference, circumference * 0.002f);

    // Equal steps of distance are equal steps along the curve.
    const int n = 40;
    float shortest = 1e9f, longest = 0;
    for (int i = 0; i < n; ++i) {
        Vector3 a = path->EvaluateAtDistance(path->length() * i / n).position;
        Vector3 b = path->EvaluateAtDistance(path->length() * (i + 1) / n).position;
        shortest = std::min(shortest, Vector3::Distance(a, b));
        longest = std::max(longest, Vector3::Distance(a, b));
        EXPECT_NEAR(a.Magnitude(), r, 0.02f);
    }
    // The 40 steps may differ in length by under 1 percent, measured as straight distances between
    // neighbouring samples.
    EXPECT_LT(longest / shortest, 1.01f);
    // Closed: distances wrap round.
    ExpectNear(path->EvaluateAtDistance(path->length() + 1.0f).position,
               path->EvaluateAtDistance(1.0f).position, 1e-3f);
}

TEST_F(SplineTest, ThePathPassesThroughEveryPointAndSurvivesDegenerateInput) {
    // The second and third points are just 0.2 apart while their neighbours are several units
    // away, spacing that easily makes a curve loop or overshoot.
    std::vector<Vector3> zigzag{{0, 0, 0}, {4, 0, 1}, {4.2f, 0, 1}, {9, 3, -2}, {12, 0, 0}};
    SplinePath* path = MakePath(zigzag);
    for (const Vector3& p : zigzag) ExpectNear(path->Project(p).position, p, 2e-3f);
    ExpectNear(path->Evaluate(0).position, zigzag.front(), 1e-6f);
    ExpectNear(path->Evaluate(1).position, zigzag.back(), 1e-4f);

    // A path with no points answers with length 0 and the origin instead of failing.
    SplinePath* empty = MakePath({});
    EXPECT_EQ(empty->length(), 0.0f);
    EXPECT_EQ(empty->Evaluate(0.5).position, Vector3::zero());
    EXPECT_EQ(empty->Project({1, 2, 3}).position, Vector3::zero());

    // Repeated neighbours merge into one point, and a single point cannot be closed, so the flag
    // passed as true comes back false. Any distance then gives that point.
    SplinePath* dot = MakePath({{1, 2, 3}, {1, 2, 3}, {1, 2, 3}}, true);
    EXPECT_EQ(dot->points().size(), 1u);
    EXPECT_FALSE(dot->closed());
    EXPECT_EQ(dot->EvaluateAtDistance(3).position, Vector3(1, 2, 3));

    // The duplicate start is dropped, leaving two points and a length of 4. Kept, it would be a
    // segment of zero length with no direction for a tangent.
    SplinePath* pair = MakePath({{0, 0, 0}, {0, 0, 0}, {0, 4, 0}});
    EXPECT_EQ(pair->points().size(), 2u);
    EXPECT_NEAR(pair->length(), 4.0f, 1e-4f);
    ExpectNear(pair->Evaluate(0.5).tangent, {0, 1, 0}, 1e-4f);
}

struct EndLog {
    std::vector<double> values;
    std::vector<long> frames;
    void Bind(Event<double>& e) {
        // The handler captures this, so the log must stay at the same address and outlive any
        // later raise of the event.
        e.Subscribe([this](double v) {
            values.push_back(v);
            frames.push_back(Time::frameCount());
        });
    }
};

// Setting the path places the follower at its StartPercent at once, so a test that wants another
// start has to set that before SetPath and cannot use this helper.
SplineFollower* MakeFollower(SplinePath* path, float speed) {
    auto* f = GameObject::Create("Rider")->AddComponent<SplineFollower>();
    f->FollowSpeed = speed;
    f->SetPath(path);
    return f;
}

TEST_F(SplineTest, TheEndEventFiresOnceWithOneWhenSpeedTimesTimeReachesTheLength) {
    SplinePath* path = MakePath({{0, 0, 0}, {4, 0, 0}, {10, 0, 0}});
    SplineFollower* f = MakeFollower(path, 5.0f);  // 10 units at 5 per second: 2 s, 120 frames
    EndLog ends;
    ends.Bind(f->EndReached);
    Frames(119);
    EXPECT_TRUE(ends.values.empty());
    // 119 frames at 5/60 of a unit come to about 9.917, one step short of the end.
    EXPECT_NEAR(f->distance(), 119 * 5.0f / 60.0f, 1e-3f);
    ExpectNear(f->transform()->position(), {f->distance(), 0, 0}, 1e-3f);
    Frames(1);
    ASSERT_EQ(ends.values.size(), 1u);
    EXPECT_EQ(ends.values[0], 1.0);
    EXPECT_EQ(ends.frames[0], 120);
    EXPECT_EQ(f->percent(), 1.0);
    ExpectNear(f->transform()->position(), {10, 0, 0}, 1e-4f);
    // Another second resting at the end must not raise the event again.
    Frames(60);
    EXPECT_EQ(ends.values.size(), 1u);

    // Slow motion stretches the ride: game time, not real time.
    SplineFollower* g = MakeFollower(path, 5.0f);
    EndLog slow;
    slow.Bind(g->EndReached);
    Time::SetTimeScale(0.5f);
    // At half speed the 10 units take 4 s of real time, or 240 frames, so after 239 nothing has
    // fired.
    Frames(239);
    EXPECT_TRUE(slow.values.empty());
    Frames(1);
    EXPECT_EQ(slow.values.size(), 1u);
}

TEST_F(SplineTest, TriggersFireInPathOrderAndASpeedOfZeroHoldsTheFollowerAtTheTrigger) {
    SplinePath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    std::vector<std::string> fired;
    // Registered first but furthest along of the three that fire on the way out, so the order of
    // firing cannot come from the order of registration. Setting the speed to 0 inside the
    // callback has to cut short the movement in progress.
    path->AddTrigger(0.5, [&](SplineFollower& f) {
        fired.push_back("stop");
        f.FollowSpeed = 0;
    });
    path->AddTriggerAtDistance(2.0f, [&](SplineFollower&) { fired.push_back("a"); });
    // The gap of 0.05 is less than one frame's step of about 0.083, so a single step can cross
    // both triggers.
    path->AddTriggerAtDistance(2.05f, [&](SplineFollower&) { fired.push_back("b"); });
    path->AddTrigger(
        0.3, [&](SplineFollower&) { fired.push_back("back only"); }, TriggerDirection::Backward);
    path->AddTrigger(
        1.0, [&](SplineFollower&) { fired.push_back("end"); }, TriggerDirection::Both, "finish");
    EXPECT_NE(path->FindTrigger("finish"), nullptr);

    SplineFollower* f = MakeFollower(path, 5.0f);
    EndLog ends;
    ends.Bind(f->EndReached);
    // Time enough to cover the whole 10 units if the stop at 5 did not hold.
    Frames(120);
    EXPECT_EQ(fired, (std::vector<std::string>{"a", "b", "stop"}));
    EXPECT_NEAR(f->distance(), 5.0f, 1e-5f);  // held exactly where the trigger is
    ExpectNear(f->transform()->position(), {5, 0, 0}, 1e-4f);

    f->FollowSpeed = 5.0f;  // the level resumes the flight
    // The remaining 5 units take 60 frames, so the end must not have come after 59.
    Frames(59);
    EXPECT_TRUE(ends.values.empty());
    Frames(1);
    EXPECT_EQ(fired.back(), "end");
    EXPECT_EQ(ends.values.size(), 1u);  // a trigger at the very end does not delay the end event

    // Going back, only the triggers that fire backwards fire.
    fired.clear();
    f->FollowDirection = SplineFollower::Direction::Backward;
    EndLog starts;
    starts.Bind(f->BeginningReached);
    Frames(120);
    // "a", "b" and "stop" were added without a direction and stay silent, so forward is the
    // default. "finish" works both ways but does not fire for a follower that sets out from it.
    EXPECT_EQ(fired, (std::vector<std::string>{"back only"}));
    ASSERT_EQ(starts.values.size(), 1u);
    EXPECT_EQ(starts.values[0], 0.0);
}

TEST_F(SplineTest, MovingByDistanceFiresTriggersAndTheEnd) {
    SplinePath* path = MakePath({{0, 0, 0}, {0, 0, 8}});
    int crossed = 0;
    // A quarter of 8 units is 2, which the move of 3 below crosses.
    path->AddTrigger(0.25, [&](SplineFollower&) { ++crossed; });
    // Zero speed leaves Move and SetDistance as the sole sources of motion.
    SplineFollower* f = MakeFollower(path, 0.0f);
    EndLog ends;
    ends.Bind(f->EndReached);
    f->Move(3.0f);
    EXPECT_EQ(crossed, 1);
    EXPECT_NEAR(f->distance(), 3.0f, 1e-5f);
    // Far more than the 5 units left, yet the end is raised just once.
    f->Move(100.0f);
    EXPECT_EQ(ends.values.size(), 1u);
    f->SetDistance(1.0f);  // a jump fires nothing
    EXPECT_EQ(crossed, 1);
    ExpectNear(f->transform()->position(), {0, 0, 1}, 1e-4f);
}

TEST_F(SplineTest, RotationIsAppliedOnlyOnTheChosenAxes) {
    SplinePath* path = MakePath({{0, 0, 0}, {10, 0, 0}});  // heading along +X: yaw 90
    SplineFollower* free = MakeFollower(path, 1.0f);
    free->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    SplineFollower* yaw = MakeFollower(path, 1.0f);
    yaw->transform()->SetRotation(Quaternion::Euler(10, 0, 0));
    // Yaw is taken from the path while the pitch of 10 set above is kept, giving (10, 90, 0).
    yaw->SetApplyRotation(false, true, false);
    SplineFollower* all = MakeFollower(path, 1.0f);
    all->SetApplyRotation(true, true, true);
    // The offset is added to the path's heading: yaw 90 and roll 15.
    all->RotationOffset = {0, 0, 15};
    Frames(2);
    EXPECT_LT(Quaternion::Angle(free->transform()->rotation(), Quaternion::Euler(10, 0, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(yaw->transform()->rotation(), Quaternion::Euler(10, 90, 0)), 0.01f);
    EXPECT_LT(Quaternion::Angle(all->transform()->rotation(), Quaternion::Euler(0, 90, 15)), 0.01f);
}

TEST_F(SplineTest, StartPercentFollowOffAndRemovalStopTheRide) {
    SplinePath* path = MakePath({{0, 0, 0}, {10, 0, 0}});
    auto* f = GameObject::Create("Girl")->AddComponent<SplineFollower>();
    // Has to come before SetPath, which reads it to place the follower: 0.2 of 10 units is x = 2.
    f->StartPercent = 0.2;
    f->FollowSpeed = 6.0f;
    f->SetPath(path);
    ExpectNear(f->transform()->position(), {2, 0, 0}, 1e-4f);
    Frames(10);
    // Ten frames at 6 units per second add 1 unit.
    EXPECT_NEAR(f->distance(), 3.0f, 1e-4f);
    f->Follow = false;  // caught: she halts where she is
    Frames(10);
    EXPECT_NEAR(f->distance(), 3.0f, 1e-4f);

    // Following is switched back on so that the removal, not this flag, is what stops the motion
    // below.
    f->Follow = true;
    // Fetched first because f must not be used once it has been destroyed.
    GameObject* owner = f->gameObject();
    Destroy(f);  // the boss level takes the follower off the helicopter
    Frames(1);
    EXPECT_EQ(owner->GetComponent<SplineFollower>(), nullptr);
    // Read after the frame in which the component goes, so any last step taken in that frame is
    // already included.
    const Vector3 at = owner->transform()->position();
    Frames(10);
    EXPECT_EQ(owner->transform()->position(), at);
}

TEST_F(SplineTest, LoopingRoundAClosedPathRaisesTheEndEventEachLap) {
    SplinePath* path = MakePath(Circle(12, 3.0f), true);
    SplineFollower* f = MakeFollower(path, path->length());  // one lap a second
    f->WrapMode = SplineFollower::Wrap::Loop;
    EndLog laps;
    laps.Bind(f->EndReached);
    // Three laps of 60 frames and one frame more. The extra step shows that the distance wraps and
    // carries on, ending 1/60 of a lap past the start.
    Frames(181);
    EXPECT_EQ(laps.frames, (std::vector<long>{60, 120, 180}));
    EXPECT_NEAR(f->distance(), path->length() / 60.0f, 1e-3f);
}

}  // namespace
}  // namespace engine
