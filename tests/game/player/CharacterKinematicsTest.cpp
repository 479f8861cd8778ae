/*
 * Checks the arm solver on a shoulder, elbow and hand chain whose two bones are each 0.3 long, so
 * the hand can get at most 0.6 from the shoulder. Each test moves the target, calls Solve with a
 * weight and reads back world positions. Solve changes the transforms in place, so a later call in
 * the same test starts from the pose the earlier one left.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/player/CharacterKinematics.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class CharacterKinematicsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* root = GameObject::Create("Shoulder");
        arm.upper = root->transform();
        arm.lower = GameObject::Create("Elbow", arm.upper)->transform();
        arm.lower->SetLocalPosition({0, 0, 0.3f});
        arm.hand = GameObject::Create("Hand", arm.lower)->transform();
        arm.hand->SetLocalPosition({0, 0, 0.3f});
        arm.target = GameObject::Create("Grip")->transform();
        arm.hint = GameObject::Create("ElbowHint")->transform();
        // Sits straight below the resting elbow at (0, 0, 0.3), which makes downward the expected
        // bend.
        arm.hint->SetPosition({0, -1, 0.3f});
    }
    CharacterKinematics::Arm arm;
};

TEST_F(CharacterKinematicsTest, TheHandReachesAReachableTargetAndTheBonesKeepTheirLengths) {
    // The distances from the shoulder are about 0.37, 0.45, 0.37 and 0.46, all inside the reach of
    // 0.6, so the hand must arrive at each.
    const Vector3 targets[] = {{0.2f, 0.1f, 0.3f}, {0, 0, 0.45f}, {-0.3f, 0.2f, 0.1f}, {0.1f, -0.4f, 0.2f}};
    for (const Vector3& t : targets) {
        arm.target->SetPosition(t);
        CharacterKinematics::Solve(arm, 1.0f);
        EXPECT_NEAR(Vector3::Distance(arm.hand->position(), t), 0.0f, 2e-3f)
            << t.x << "," << t.y << "," << t.z;
        EXPECT_NEAR(Vector3::Distance(arm.upper->position(), arm.lower->position()), 0.3f, 1e-4f);
        EXPECT_NEAR(Vector3::Distance(arm.lower->position(), arm.hand->position()), 0.3f, 1e-4f);
    }
    // The elbow bends toward its hint, below the arm.
    arm.target->SetPosition({0, 0, 0.4f});
    CharacterKinematics::Solve(arm, 1.0f);
    // With the target 0.4 away, half the span is 0.2 and the elbow drops by sqrt(0.09 - 0.04),
    // about 0.22. The limit of -0.05 therefore tests the side of the bend, not its depth.
    EXPECT_LT(arm.lower->position().y, -0.05f);
}

TEST_F(CharacterKinematicsTest, ATargetOutOfReachStretchesTheArmTowardIt) {
    // At 2 units the target is far beyond the reach of 0.6, so only the direction of the arm can
    // be checked.
    arm.target->SetPosition({0, 2, 0});
    CharacterKinematics::Solve(arm, 1.0f);
    const Vector3 along = (arm.hand->position() - arm.upper->position()).Normalized();
    EXPECT_GT(Vector3::Dot(along, Vector3::up()), 0.999f);
}

TEST_F(CharacterKinematicsTest, AZeroWeightLeavesTheAnimatedPose) {
    arm.target->SetPosition({0.2f, 0.1f, 0.3f});
    const Vector3 before = arm.hand->position();
    CharacterKinematics::Solve(arm, 0.0f);
    EXPECT_EQ(arm.hand->position(), before);
    // Zero weight left the pose alone, so this call still starts from the stretched arm. Half
    // weight must bring the hand closer without reaching the target.
    CharacterKinematics::Solve(arm, 0.5f);
    const float half = Vector3::Distance(arm.hand->position(), arm.target->position());
    EXPECT_GT(half, 1e-3f);
    EXPECT_LT(half, Vector3::Distance(before, arm.target->position()));
}

}  // namespace
