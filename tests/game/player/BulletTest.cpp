/*
 * Checks what pooled bullets and rockets do on contact and when their time runs out. Collisions
 * are built by hand and passed to the projectile's handler, so the struck object, point and normal
 * are exact and no flight has to be simulated. Copies return to a shared effect pool and come out
 * again, so several tests check that a reused copy starts afresh. SpawnRig() comes first in each
 * test, before anything is taken from the pool.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/ImpactEffect.h"
#include "game/player/ShootableProp.h"
#include "game/player/legacy/Projectile.h"
#include "game/player/legacy/ProjectileScript.h"
#include "game/templates/ProjectileTemplates.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Vector3;
using GameEnum::HurtType;
using player_test::RecordingEnemy;
using player_test::RigTest;

// The pooled bullet and rocket, struck against objects by hand.
class BulletTest : public RigTest {
protected:
    engine::SpawnPool& Pools() { return *engine::PoolManager::Current().GetPool(PoolUtils::EffectPool); }
    // Takes the bullet from the pool, so one that has been put back may be handed out again by the
    // next call. Tests that rely on this compare the pointers.
    Legacy::Projectile* Bullet(const Vector3& at = {0, 1, 5}) {
        engine::Transform* t =
            PoolUtils::Spawn(ProjectileTemplates::Bullet(), at, engine::Quaternion::identity());
        return t->GetComponent<Legacy::Projectile>();
    }
    // Fills in the struck collider and a single contact. The struck object needs a collider, since
    // both the collision and its contact refer to it.
    static engine::Collision Hit(engine::GameObject* struck, const Vector3& point, const Vector3& normal) {
        engine::Collision c;
        c.collider = struck->GetComponent<engine::Collider>();
        c.contacts.push_back({point, normal, 0.0f, nullptr, c.collider});
        return c;
    }
    // The tag also serves as the object's name. The tag is what tells the bullet which surface it
    // has met.
    static engine::GameObject* Wall(const char* tag) {
        engine::GameObject* g = engine::GameObject::Create(tag);
        g->SetTag(tag);
        g->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{1, 1, 1});
        return g;
    }
};

TEST_F(BulletTest, ABulletIgnoresAnotherBulletAndLeavesAMarkOnTheImpactSurfaces) {
    SpawnRig();
    Legacy::Projectile* bullet = Bullet();
    Legacy::Projectile* other = Bullet({0, 1, 6});
    // The other bullet must not stop this one, so the same copy is still active and can strike the
    // concrete next.
    bullet->OnCollisionEnter(Hit(other->gameObject(), {0, 1, 5.5f}, {0, 0, -1}));
    EXPECT_TRUE(bullet->gameObject()->activeSelf());

    // Concrete leaves a new copy of its mark; dirt takes one from the pool.
    bullet->OnCollisionEnter(Hit(Wall("Concrete"), {0, 1, 5.5f}, {0, 0, -1}));
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
    auto marks = engine::FindObjectsOfType<ImpactEffect>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FALSE(marks[0]->FromPool);
    EXPECT_GT(engine::Vector3::Dot(marks[0]->transform()->forward(), {0, 0, -1}), 0.99f)
        << "faces along the normal";
    Legacy::Projectile* third = Bullet();
    third->OnCollisionEnter(Hit(Wall("Dirt"), {0, 1, 5.5f}, {0, 1, 0}));
    EXPECT_EQ(Pools().CountSpawned("Impact_Dirt"), 1);
    // Both marks are gone after 1.1 s: the dirt mark is back in the pool, and the search below
    // finds no concrete mark either.
    Seconds64(1.1f);
    EXPECT_EQ(Pools().CountSpawned("Impact_Dirt"), 0) << "back after its own timer";
    EXPECT_TRUE(engine::FindObjectsOfType<ImpactEffect>().empty());

    // A prop is marked as hit.
    engine::GameObject* target = Wall("Target");
    auto* prop = target->AddComponent<ShootableProp>();
    Bullet()->OnCollisionEnter(Hit(target, {0, 1, 5.5f}, {0, 0, -1}));
    EXPECT_TRUE(prop->IsHit());
}

TEST_F(BulletTest, ABulletDealsTheDamageOfTheShotThatLaunchedItAndAReusedOneForgetsIt) {
    SpawnRig();
    RecordingEnemy* zombie = Target("Zombie", {0, 0, 20});
    Legacy::Projectile* bullet = Bullet();
    // The damage and hurt type travel with the launch. The type is deliberately not the usual
    // bullet one, so the check below shows that it is passed on and not assumed.
    bullet->Launch({45, HurtType::Grenade, {}});
    bullet->OnCollisionEnter(Hit(zombie->gameObject(), {0, 1, 19.5f}, {0, 0, -1}));
    ASSERT_EQ(zombie->hits.size(), 1u);
    EXPECT_EQ(zombie->hits[0].damage, 45);
    EXPECT_EQ(zombie->hits[0].type, HurtType::Grenade);

    // The same pooled copy, out again without a shot: it hurts for nothing.
    Legacy::Projectile* again = Bullet();
    // The comparison has to hold for the test to mean anything: a different copy would have no old
    // shot to forget.
    ASSERT_EQ(again, bullet);
    again->OnCollisionEnter(Hit(zombie->gameObject(), {0, 1, 19.5f}, {0, 0, -1}));
    ASSERT_EQ(zombie->hits.size(), 2u);
    EXPECT_EQ(zombie->hits[1].damage, 0);
}

TEST_F(BulletTest, ABulletReturnsToThePoolAtTheEndOfItsFlight) {
    SpawnRig();
    Legacy::Projectile* bullet = Bullet();
    // The first wait ends 0.1 s before the flight time is up, the second 0.05 s after it.
    Seconds64(bullet->destroyAfter - 0.1f);
    EXPECT_TRUE(bullet->gameObject()->activeSelf());
    Seconds64(0.15f);
    EXPECT_FALSE(bullet->gameObject()->activeSelf());
}

TEST_F(BulletTest, ARocketFliesThroughThePlayerAndASelfExplodingOneHurtsNoOne) {
    SpawnRig();
    engine::Transform* t =
        PoolUtils::Spawn(ProjectileTemplates::Rocket(), {0, 1, 3}, engine::Quaternion::identity());
    auto* rocket = t->GetComponent<Legacy::ProjectileScript>();
    // Touching the player must leave no trace on the rocket: it neither counts as collided nor
    // goes back to the pool.
    rocket->OnCollisionEnter(Hit(character->gameObject(), {0, 1, 3}, {0, 0, -1}));
    EXPECT_FALSE(rocket->HasCollided());
    EXPECT_TRUE(rocket->gameObject()->activeSelf());
    // Putting the rocket back first makes the next spawn return this same copy, so the settings
    // written to it below are in place when it starts again.
    PoolUtils::Despawn(t);

    RecordingEnemy* zombie = Target("Zombie", {0, 0, 20});
    rocket->useConstantForce = true;
    rocket->constantForceSpeed = 10.0f;
    rocket->explodeAfter = 0.2f;
    rocket->destroyDelay = 0.3f;
    // A turn of -90 degrees about x points the rocket straight up, and from a height of 30 it
    // meets nothing before it explodes by itself.
    t = PoolUtils::Spawn(ProjectileTemplates::Rocket(), {0, 30, 0}, engine::Quaternion::Euler(-90, 0, 0));
    ASSERT_EQ(t->GetComponent<Legacy::ProjectileScript>(), rocket) << "the same copy, reused";
    // At 0.3 s the rocket is past its explosion at 0.2 s: it is frozen in place but still active
    // for the delay of 0.3 s. It is due back at 0.5 s, and the next wait reaches 0.6 s.
    Seconds64(0.3f);
    EXPECT_TRUE(rocket->gameObject()->activeSelf());
    EXPECT_TRUE(t->GetComponent<engine::Rigidbody>()->isKinematic());
    Seconds64(0.3f);
    EXPECT_FALSE(rocket->gameObject()->activeSelf());
    EXPECT_TRUE(zombie->hits.empty());
}

}  // namespace
