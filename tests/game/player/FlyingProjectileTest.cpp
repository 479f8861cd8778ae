/*
 * Checks how a launched projectile flies, turns, explodes and knocks back what it hits. Launch
 * places one and fills in its settings, then the tests either run frames or call the trigger
 * handler directly. Type 1 flies straight and type 2 steers toward its target. An exploded
 * projectile remains until its frame ends, so tests that run past that point hold a Ref, which
 * turns empty, instead of a raw pointer.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "game/player/Projectile.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using engine::Vector3;
using player_test::PlayerSceneTest;

class FlyingProjectileTest : public PlayerSceneTest {
protected:
    Projectile* Launch(int type, engine::Transform* target, const Vector3& at) {
        engine::GameObject* g = engine::GameObject::Create("Projectile");
        g->transform()->SetPosition(at);
        auto* p = g->AddComponent<Projectile>();
        p->type = type;
        p->target = target;
        p->speed = 4.0f;
        p->turnSpeed = 3.0f;
        // Far longer than any flight in these tests, so the timer ends only the one projectile
        // that shortens it.
        p->boomTimer = 5.0f;
        p->explosion = boom;
        return p;
    }
    // An empty prefab is enough, since the tests look at the projectile and not at what it leaves
    // behind.
    engine::PrefabRef boom = engine::MakePrefab("Boom", [](engine::GameObject&) {});
};

TEST_F(FlyingProjectileTest, TheLobVelocityReachesTheTargetInTheGivenTime) {
    const Vector3 gravity{0, -9.81f, 0};
    const Vector3 origin{1, 5, -2};
    const Vector3 target{12, 1, 7};
    for (float time : {0.5f, 1.0f, 2.5f}) {
        const Vector3 v = Projectile::CalculateCatapult(target, origin, time, gravity);
        // Plain ballistic motion, origin + v t + g t² / 2. For 1 s the offset is (11, -4, 9), so
        // the velocity must be about (11, 0.905, 9): the extra 4.905 upward makes up for the fall.
        const Vector3 landed = origin + v * time + gravity * (0.5f * time * time);
        EXPECT_NEAR(Vector3::Distance(landed, target), 0.0f, 1e-3f) << time;
    }
}

TEST_F(FlyingProjectileTest, AStraightProjectileFliesAtItsTargetAndAHomingOneTurnsTowardIt) {
    engine::Transform* target = engine::GameObject::Create("Player")->transform();
    target->SetPosition({0, 1, 20});
    Projectile* straight = Launch(1, target, {0, 1, 0});
    Projectile* homing = Launch(2, target, {10, 1, 0});
    Frames(30);
    // Type 1 moves twice its speed along its facing.
    EXPECT_NEAR(straight->transform()->position().z, 4.0f * 2.0f * 0.5f, 0.2f);
    EXPECT_NEAR(straight->transform()->position().x, 0.0f, 1e-3f);
    const Vector3 facing = homing->transform()->forward();
    const Vector3 toTarget = (target->position() - homing->transform()->position()).Normalized();
    // It starts 10 units to the side of a target 20 ahead. Without turning, the dot product at
    // launch would be only about 0.89, so 0.99 proves that it steered.
    EXPECT_GT(Vector3::Dot(facing, toTarget), 0.99f);
}

TEST_F(FlyingProjectileTest, AHomingProjectileWhoseTargetIsGoneExplodesOnTheNextFrame) {
    engine::GameObject* player = engine::GameObject::Create("Player");
    Projectile* p = Launch(2, player->transform(), {0, 1, 0});
    // Once the projectile is removed p may no longer be read, so the last check asks this Ref.
    engine::Ref<engine::GameObject> object = p->gameObject();
    Frames(2);
    // Removed at the end of this frame...
    engine::Destroy(player);
    Frames(1);
    EXPECT_FALSE(p->HasExploded());
    // ...so the next frame finds it gone, explodes, and is removed at that frame's end.
    Frames(1);
    EXPECT_FALSE(object);
}

TEST_F(FlyingProjectileTest, ItExplodesOnceWhenItReachesThePlayerOrFallsOrTimesOut) {
    engine::Transform* target = engine::GameObject::Create("Target")->transform();
    target->SetPosition({0, 1, 50});
    engine::Ref<engine::GameObject> low = Launch(1, target, {0, -0.3f, 0})->gameObject();
    Projectile* lateProjectile = Launch(1, target, {0, 1, 0});
    lateProjectile->boomTimer = 0.2f;
    engine::Ref<engine::GameObject> late = lateProjectile->gameObject();
    // An explosion removes the projectile at the end of its frame.
    Frames(1);
    EXPECT_FALSE(low) << "below the ground";
    EXPECT_TRUE(late);
    // With the frame above this makes 13 frames, about 0.217 s, just past the timer of 0.2 s.
    Frames(12);
    EXPECT_FALSE(late) << "its timer ran out";

    engine::GameObject* rider = engine::GameObject::Create("Rider");
    // The rider is not the projectile's target, so the hit has to be recognised without comparing
    // against it.
    rider->SetTag("Player");
    rider->transform()->SetPosition({3, 0, 0});
    auto* riderCollider = rider->AddComponent<engine::SphereCollider>(0.5f);
    Projectile* hit = Launch(1, target, {0, 0, 0});
    hit->knockBack = 0.5f;
    hit->OnTriggerEnter(riderCollider);
    EXPECT_TRUE(hit->HasExploded());
    // The projectile is at the origin and the rider at x = 3, so being pushed away means a larger
    // x.
    EXPECT_GT(rider->transform()->position().x, 3.0f);
    hit->OnTriggerEnter(riderCollider);
    // No frame has run since the first hit, so the projectile still exists and can be called
    // again. The distance stays at one push of 0.5; a second push would make it 1.0.
    EXPECT_NEAR(Vector3::Distance(rider->transform()->position(), {3, 0, 0}), 0.5f, 1e-4f);
}

}  // namespace
