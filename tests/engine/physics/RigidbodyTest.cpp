/*
 * Checks how rigid bodies answer forces, explosions, torque, gravity, sleep and deactivation. A
 * push is applied to a body, its velocity is read at once to see what acts immediately, and frames
 * are then run to see what the next fixed step adds. Tests of pure pushes use a ball without
 * gravity, so the velocity comes from the push alone.
 */
#include <cmath>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using test::PhysicsTest;

Rigidbody* FloatingBall(const Vector3& pos) {
    GameObject* g = GameObject::Create("Ball");
    g->transform()->SetPosition(pos);
    g->AddComponent<SphereCollider>(0.5f);
    auto* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    return rb;
}

struct BlastCase {
    const char* name;
    Vector3 body;
    float radius;
    float lift;
    Vector3 expected;  // velocity change of a 1 kg ball from an impulse of 10
};

// Impulse 10 from the origin; the falloff is measured to the nearest point of the ball's bounds
// (0.5 nearer than its centre); the lift lowers the apparent centre of the blast.
TEST_F(PhysicsTest, ExplosionForcePushesAwayFadingWithDistanceAndLiftsByTheModifier) {
    // A vector of the given magnitude pointing from one point to another; from is the apparent
    // centre of the blast.
    auto along = [](Vector3 from, Vector3 to, float magnitude) {
        return (to - from).Normalized() * magnitude;
    };
    // For the ball at x = 5 the nearest point is 4.5 away, so the impulse is 10 x (1 - 0.45) =
    // 5.5. A lift of 3 turns the direction to start from (0, -3, 0), giving about (4.72, 2.83, 0),
    // but leaves the strength at 5.5. At 12 the nearest point is 11.5 away, outside the radius. A
    // radius of 0 means no falloff.
    const std::vector<BlastCase> cases = {
        {"beside, no lift", {5, 0, 0}, 10, 0, along({}, {5, 0, 0}, 10 * (1 - 4.5f / 10))},
        {"beside, lift 3", {5, 0, 0}, 10, 3, along({0, -3, 0}, {5, 0, 0}, 10 * (1 - 4.5f / 10))},
        {"above", {0, 3, 0}, 10, 0, along({}, {0, 3, 0}, 10 * (1 - 2.5f / 10))},
        {"beyond the radius", {12, 0, 0}, 10, 3, {0, 0, 0}},
        {"no radius reaches everywhere", {40, 0, 0}, 0, 0, {10, 0, 0}},
    };
    for (const BlastCase& c : cases) {
        SCOPED_TRACE(c.name);
        SceneManager::Reset();
        Rigidbody* rb = FloatingBall(c.body);
        rb->AddExplosionForce(10, Vector3{}, c.radius, c.lift, ForceMode::Impulse);
        Vector3 v = rb->velocity();
        EXPECT_NEAR(v.x, c.expected.x, 1e-3f);
        EXPECT_NEAR(v.y, c.expected.y, 1e-3f);
        EXPECT_NEAR(v.z, c.expected.z, 1e-3f);
    }
    // In the default mode the push is a force over the next step: impulse = force x step.
    SceneManager::Reset();
    Rigidbody* rb = FloatingBall({5, 0, 0});
    rb->AddExplosionForce(500, Vector3{}, 10, 3);
    // Nothing may change before the step runs. The force is then 500 x 0.55 = 275, multiplied by
    // the step length.
    EXPECT_EQ(rb->velocity(), Vector3{});
    Frames(2);  // one fixed step
    Vector3 v = rb->velocity();
    EXPECT_NEAR(v.Magnitude(), 500 * 0.55f * Time::fixedDeltaTime(), 0.05f);
    EXPECT_GT(v.y, 0.0f);
    EXPECT_GT(rb->transform()->position().x, 5.0f);
}

struct ModeCase {
    ForceMode mode;
    float mass;
    float immediate;  // velocity x right after the call
    float afterStep;  // after one fixed step
};

// The same push of 10 on 2 kg in four modes. Force and Impulse divide by the mass, the other two
// ignore it; Impulse and VelocityChange act at once, and the step must not apply them a second
// time.
TEST_F(PhysicsTest, ForceModesActNowOrOverTheNextStep) {
    const float dt = Time::fixedDeltaTime();
    const std::vector<ModeCase> cases = {
        {ForceMode::Force, 2, 0, 10 / 2.0f * dt},
        {ForceMode::Acceleration, 2, 0, 10 * dt},
        {ForceMode::Impulse, 2, 5, 5},
        {ForceMode::VelocityChange, 2, 10, 10},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        SceneManager::Reset();
        // Two frames hold one fixed step when counted from a freshly reset loop, so each row
        // starts the loop again.
        GameLoop::Instance().Reset();
        Rigidbody* rb = FloatingBall({});
        rb->SetMass(c.mass);
        rb->AddForce({10, 0, 0}, c.mode);
        EXPECT_NEAR(rb->velocity().x, c.immediate, 1e-4f);
        Frames(2);
        EXPECT_NEAR(rb->velocity().x, c.afterStep, 1e-4f);
    }
}

TEST_F(PhysicsTest, DynamicBodiesFallAndWriteBackWhileKinematicOnesFollowTheirTransform) {
    Ground();
    GameObject* body = Ball("Dynamic", {0, 5, 0});
    GameObject* held = Ball("Kinematic", {3, 5, 0});
    held->GetComponent<Rigidbody>()->SetKinematic(true);
    Seconds(0.5f);
    float y = body->transform()->position().y;
    // Free fall for 0.5 s covers about 1.23, so the ball is near 3.77. The tolerance leaves room
    // for the simulation moving in discrete steps.
    EXPECT_NEAR(y, 5 - 0.5f * 9.81f * 0.25f, 0.15f);
    EXPECT_NEAR(held->transform()->position().y, 5.0f, 1e-5f);

    // Released, it falls like the other; frozen on Y it would not.
    held->GetComponent<Rigidbody>()->SetKinematic(false);
    // The constraint is set while the ball is already falling, so it must hold the ball at y
    // despite its speed.
    body->GetComponent<Rigidbody>()->SetConstraints(RigidbodyConstraints::FreezePositionY);
    Seconds(0.5f);
    EXPECT_LT(held->transform()->position().y, 4.0f);
    EXPECT_NEAR(body->transform()->position().y, y, 0.02f);
}

TEST_F(PhysicsTest, RestingBodiesSleepAndWakeWhenPushed) {
    Ground();
    // The centre is one radius above the ground's top, so the ball starts in contact and has
    // nothing to fall.
    Rigidbody* rb = Ball("Ball", {0, 0.5f, 0})->GetComponent<Rigidbody>();
    EXPECT_FALSE(rb->IsSleeping());
    Seconds(4);
    EXPECT_TRUE(rb->IsSleeping());
    rb->AddForce({0, 5, 0}, ForceMode::VelocityChange);
    // Waking is expected from the call itself, before a step has run.
    EXPECT_FALSE(rb->IsSleeping());
    Frames(10);
    EXPECT_GT(rb->transform()->position().y, 0.8f);
}

// Leaving play discards the velocity, and the body must still accept a new one after its return.
TEST_F(PhysicsTest, ABodyTakenOutOfPlayComesBackAtRest) {
    Rigidbody* rb = FloatingBall({});
    rb->SetVelocity({3, 0, 0});
    Frames(3);
    rb->gameObject()->SetActive(false);
    rb->gameObject()->SetActive(true);
    EXPECT_EQ(rb->velocity(), Vector3{});
    rb->SetVelocity({0, 0, 4});
    EXPECT_EQ(rb->velocity(), (Vector3{0, 0, 4}));
}

TEST_F(PhysicsTest, TorqueSpinsWithinTheAngularSpeedLimit) {
    Rigidbody* rb = FloatingBall({});
    rb->AddRelativeTorque({1000, 0, 0});
    // No frame runs after the call, so the spin must show immediately and already be capped at the
    // limit. The body is unrotated, so its local x axis is also the world's.
    EXPECT_NEAR(rb->angularVelocity().Magnitude(), rb->maxAngularVelocity(), 1e-3f);
    EXPECT_GT(rb->angularVelocity().x, 0.0f);
}

}  // namespace
}  // namespace engine
