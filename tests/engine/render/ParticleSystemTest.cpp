// Emission, lifetime, stop and play with children, slow motion, deactivation.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

// Drives a parent particle system and its child frame by frame and checks how many particles live,
// and where. The fixture turns off automatic start, looping and steady emission on both, so
// particles come only from what a test asks for. Time advances only through Frames, at sixty
// frames to the second, and the expected counts are worked out from that.
class Particles : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSystem::Instance();
        GameObject* g = GameObject::Create("Blood");
        ps = g->AddComponent<ParticleSystem>();
        ps->PlayOnAwake = false;
        ps->Loop = false;
        ps->RateOverTime = 0;
        // Lifetime is a range; equal ends make it exactly half a second for each particle.
        ps->StartLifetime = {0.5f, 0.5f};
        child = GameObject::Create("Sparks", g->transform())->AddComponent<ParticleSystem>();
        child->PlayOnAwake = false;
        child->Loop = false;
        child->RateOverTime = 0;
        child->Bursts = {{0, 7}};
    }
    ParticleSystem* ps = nullptr;
    ParticleSystem* child = nullptr;
};

TEST_F(Particles, EmitsALumpThatDiesAfterItsLifetime) {
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 20);
    EXPECT_TRUE(ps->isPlaying());
    // Half a second is 30 frames, so the checks stand on either side of it, at 29 and 31, clear of
    // rounding at the boundary.
    Frames(29);
    EXPECT_EQ(ps->particleCount(), 20);
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    // The cap trims the request instead of refusing it: of 20 asked for, 5 are made.
    ps->MaxParticles = 5;
    ps->Emit(20);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(Particles, PlayWithChildrenFiresTheirBursts) {
    // Each burst is a time in seconds and a count. The first fires in frame 1; 0.2 seconds is 12
    // frames, so by frame 13 both have fired and 3 + 4 = 7 are alive.
    ps->Bursts = {{0, 3}, {0.2f, 4}};
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 3);
    EXPECT_EQ(child->particleCount(), 7);
    Frames(12);
    EXPECT_EQ(ps->particleCount(), 7);
    ps->Stop(true, true);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    child->Play(false);
    ps->Play(false);
    EXPECT_TRUE(child->isEmitting());
}

TEST_F(Particles, RateEmitsOverTimeAndStopEndsEmission) {
    ps->RateOverTime = 60;
    ps->Loop = true;
    // Ten seconds outlasts the 70 frames run here, so no particle dies and the count changes
    // through emission alone.
    ps->StartLifetime = {10, 10};
    ps->Play();
    Frames(60);
    EXPECT_NEAR(ps->particleCount(), 60, 1);
    ps->Stop();
    int n = ps->particleCount();
    Frames(10);
    EXPECT_EQ(ps->particleCount(), n);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());  // particles still alive
}

TEST_F(Particles, SlowMotionSlowsParticles) {
    ps->Emit(1);
    // Sixty frames at a quarter speed age the particle by 0.25 seconds, still under its
    // half-second life. The scale is global, so the test sets it back at the end.
    Time::SetTimeScale(0.25f);
    Frames(60);  // a quarter second of game time
    EXPECT_EQ(ps->particleCount(), 1);
    EXPECT_NEAR(ps->particles()[0].age, 0.25f, 0.01f);
    Time::SetTimeScale(1);
}

TEST_F(Particles, DeactivationClearsAndReactivationReplaysWhenPlayOnAwake) {
    ps->PlayOnAwake = true;
    ps->RateOverTime = 100;
    ps->Loop = true;
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
    ps->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_GT(ps->particleCount(), 0);
}

TEST_F(Particles, WorldSpaceParticlesStayWhereTheyWereBorn) {
    ps->SimulationSpace = ParticleSpace::World;
    // With no speed and a point shape the particle is born exactly at the system's origin and
    // stays put, so any shift would come from the transform.
    ps->StartSpeed = {0, 0};
    ps->StartLifetime = {5, 5};
    ps->Shape = ParticleShape::Point;
    ps->Emit(1);
    ps->transform()->SetPosition({10, 0, 0});
    Frames(5);
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 0, 1e-4f);
    ps->SimulationSpace = ParticleSpace::Local;
    // Removes the particle born in world space, so index 0 below is the new one.
    ps->Clear();
    ps->Emit(1);
    EXPECT_NEAR(ps->WorldPosition(ps->particles()[0]).x, 10, 1e-4f);
}

}  // namespace
}  // namespace engine::test
