/*
 * Follows damage from bullets, grenades and gas cylinders to the things they hit, and checks the
 * side effects on sound, vibration, time and pooled effects. Recording targets store each hit
 * instead of losing health, so the tests can compare damage, type, point and direction exactly.
 * Bullets go straight through the damage rules by the struck object's tag, while grenades and
 * effects are left to their own timers as game time is stepped forward.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BulletRules.h"
#include "game/player/Explosion.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/player/legacy/GrenadeScript.h"
#include "tests/game/player/PlayerScene.h"

namespace {

using namespace player_test;
using engine::Vector3;
using GameEnum::HurtType;
using GameEnum::ShootKillType;

class BlastTest : public PlayerSceneTest {};

TEST_F(BlastTest, BulletRulesDispatchOnTheStruckTag) {
    RecordingEnemy* zombie = Target("Zombie", {0, 0, 10});
    const Vector3 at{0, 2.3f, 10};
    // The target's first child is its head. Striking it, and not the target itself, is what leads
    // to the head shot branch.
    engine::GameObject* head = zombie->transform()->GetChild(0)->gameObject();

    std::set<int> multipliers;
    // The head multiplier varies between 2 and 3 for identical calls, so a single hit proves
    // little. Forty hits make it very unlikely that one of the two values never turns up.
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(BulletRules::ApplyDamage(*head, at, 100));
        const Hit& h = zombie->hits.back();
        EXPECT_TRUE(h.damage == 200 || h.damage == 300) << h.damage;
        multipliers.insert(h.damage / 100);
        EXPECT_EQ(h.kill, ShootKillType::HeadShot);
        EXPECT_EQ(h.type, HurtType::Bullet);
        EXPECT_EQ(h.direction, Vector3::zero());
        EXPECT_EQ(h.point, at);
    }
    EXPECT_EQ(multipliers, (std::set<int>{2, 3}));

    zombie->hits.clear();
    EXPECT_TRUE(BulletRules::ApplyDamage(*zombie->gameObject(), at, 100));
    ASSERT_EQ(zombie->hits.size(), 1u);
    EXPECT_EQ(zombie->hits[0].damage, 100);
    EXPECT_EQ(zombie->hits[0].kill, ShootKillType::Body);

    // The boss's gun takes the hit when the struck object carries one; the body otherwise.
    engine::GameObject* turret = engine::GameObject::Create("BossGun");
    turret->SetTag("Boss");
    auto* gun = turret->AddComponent<RecordingBossGun>();
    // The turret carries both a gun and a boss, so the test can show that the gun takes the 70 and
    // the boss beside it gets nothing.
    auto* bossOnGun = turret->AddComponent<RecordingBoss>();
    engine::GameObject* hull = engine::GameObject::Create("Boss");
    hull->SetTag("Boss");
    auto* boss = hull->AddComponent<RecordingBoss>();
    EXPECT_TRUE(BulletRules::ApplyDamage(*turret, at, 70));
    EXPECT_TRUE(BulletRules::ApplyDamage(*hull, at, 80));
    ASSERT_EQ(gun->hits.size(), 1u);
    EXPECT_EQ(gun->hits[0].damage, 70);
    EXPECT_TRUE(bossOnGun->hits.empty());
    ASSERT_EQ(boss->hits.size(), 1u);
    EXPECT_EQ(boss->hits[0].damage, 80);

    // A tagged collider without its behaviour is left alone but still counts as a match; others don't.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->SetTag("Enemy");
    EXPECT_TRUE(BulletRules::ApplyDamage(*bare, at, 100));
    bare->SetTag("Building");
    EXPECT_FALSE(BulletRules::ApplyDamage(*bare, at, 100));
}

class GrenadeTest : public PlayerSceneTest {
protected:
    // Builds a grenade with a short fuse of 0.5 s and a radius of 25. The body is kinematic, so
    // the grenade stays where it is put and the distances in the tests hold until it goes off.
    engine::GameObject* ThrowGrenade(const Vector3& at) {
        engine::Prefab grenade{"Grenade", [](engine::GameObject& g) {
                                   g.AddComponent<engine::SphereCollider>(0.1f);
                                   auto* body = g.AddComponent<engine::Rigidbody>();
                                   body->SetKinematic(true);
                                   auto* script = g.AddComponent<Legacy::GrenadeScript>();
                                   script->grenadeTimer = 0.5f;
                                   script->radius = 25.0f;
                               }};
        return engine::Instantiate(grenade, at, engine::Quaternion::identity());
    }
};

TEST_F(GrenadeTest, TheBlastHurtsEveryEnemyColliderInItsRadiusOnce) {
    Ground();
    // At 10 units to either side these two lie inside the radius of 25, while the third, at 40,
    // lies outside it.
    RecordingEnemy* left = Target("Left", {-10, 0, 0});
    RecordingEnemy* right = Target("Right", {10, 0, 0});
    RecordingEnemy* far = Target("Far", {40, 0, 0});
    int bangs = 0;
    const auto id = OutsideCalls::SoundExplosionMedium.Subscribe([&] { ++bangs; });
    const Vector3 at{0, 0.5f, 0};
    // The reference turns false once the object is destroyed, which a plain pointer could not show
    // after the blast.
    engine::Ref<engine::GameObject> grenade = ThrowGrenade(at);
    Frames(2);
    EXPECT_TRUE(left->hits.empty());

    GameSeconds(0.55f);
    for (RecordingEnemy* e : {left, right}) {
        // The head collider is not hurt by a grenade, so one hit per target.
        ASSERT_EQ(e->hits.size(), 1u) << e->gameObject()->name();
        const Hit& h = e->hits[0];
        EXPECT_EQ(h.damage, Legacy::GrenadeScript::BlastDamage);
        EXPECT_EQ(h.type, HurtType::Grenade);
        EXPECT_EQ(h.kill, ShootKillType::Body);
        EXPECT_EQ(h.point, e->transform()->position());
        // A grenade hit carries the blast's position in its direction field, not a unit vector.
        // Code that reads it has to work out the actual direction from there.
        EXPECT_NEAR(Vector3::Distance(h.direction, at), 0.0f, 1e-3f);
    }
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(bangs, 1);
    EXPECT_FALSE(grenade);
    // The handler holds a reference to a local counter and the event outlives the test, so a
    // handler left subscribed would later write to a dead variable.
    OutsideCalls::SoundExplosionMedium.Unsubscribe(id);
}

TEST_F(GrenadeTest, TheBlastSetsOffGasAndThrowsBodiesButSparesThePlayer) {
    Gas* gas = GasCylinder({5, 0.6f, 0}, 50, 3.0f);
    engine::Ref<engine::GameObject> gasObject = gas->gameObject();
    engine::GameObject* crate = engine::GameObject::Create("Crate");
    crate->transform()->SetPosition({-4, 0.5f, 0});
    crate->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{1, 1, 1});
    auto* body = crate->AddComponent<engine::Rigidbody>();
    // With gravity off, the upward speed checked at the end can only come from the blast.
    body->SetUseGravity(false);
    RecordingEnemy* rider = Target("Rider", {0, 0, 3});
    // The rider has the same recording enemy as the other targets and is well within range, so the
    // tag alone is what spares it.
    rider->gameObject()->SetTag("Player");

    ThrowGrenade({0, 0.5f, 0});
    GameSeconds(0.55f);
    EXPECT_FALSE(gasObject);
    EXPECT_TRUE(rider->hits.empty());
    Frames(3);
    EXPECT_LT(body->velocity().x, -0.1f) << "pushed away from the blast";
    EXPECT_GT(body->velocity().y, 0.0f) << "and lifted";
}

TEST_F(BlastTest, AGasBlastPoisonsTheEnemiesAroundItAndSlowsTime) {
    // The handler is reached through its static instance, so one has to be in the scene before the
    // cylinder bursts.
    engine::GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
    // The reach is 6 units. The three near targets stand about 3, 3.7 and 4 units away and the
    // last one 12, so exactly three must be hit.
    Gas* gas = GasCylinder({0, 0.6f, 0}, 250, 6.0f);
    engine::Ref<engine::GameObject> gasObject = gas->gameObject();
    RecordingEnemy* a = Target("A", {3, 0, 0});
    RecordingEnemy* b = Target("B", {-3, 0, 2});
    RecordingEnemy* c = Target("C", {0, 0, -4});
    RecordingEnemy* outside = Target("Outside", {12, 0, 0});
    int vibrations = 0, bangs = 0;
    const auto v = OutsideCalls::PlayVibration.Subscribe([&] { ++vibrations; });
    const auto s = OutsideCalls::SoundExplosionBig.Subscribe([&] { ++bangs; });
    Frames(1);

    // A bullet into the cylinder.
    EXPECT_TRUE(BulletRules::ApplyDamage(*gas->gameObject(), {0, 0.6f, 0.3f}, 100));
    // A second hit in the same frame does not burst it again.
    BulletRules::ApplyDamage(*gas->gameObject(), {0, 0.6f, 0.3f}, 100);
    for (RecordingEnemy* e : {a, b, c}) {
        ASSERT_EQ(e->hits.size(), 1u) << e->gameObject()->name();
        EXPECT_EQ(e->hits[0].damage, 250);
        EXPECT_EQ(e->hits[0].type, HurtType::Gas);
        EXPECT_EQ(e->hits[0].point, e->TargetPoint->position());
        // As with the grenade, the direction field holds the place of the burst, here the
        // cylinder's position.
        EXPECT_EQ(e->hits[0].direction, (Vector3{0, 0.6f, 0}));
    }
    EXPECT_TRUE(outside->hits.empty());
    EXPECT_EQ(vibrations, 1);
    EXPECT_EQ(bangs, 1);
    // The handler's own value drops to 0.2 within the hit itself. The engine's time scale and the
    // removal of the cylinder are checked one frame later.
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 0.2f);
    Frames(1);
    EXPECT_FALSE(gasObject);
    EXPECT_LT(engine::Time::timeScale(), 1.0f);
    // The slowdown runs out on its own: by now the value is back at 1, with no further call.
    GameSeconds(0.51f);
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 1.0f);
    OutsideCalls::PlayVibration.Unsubscribe(v);
    OutsideCalls::SoundExplosionBig.Unsubscribe(s);
}

TEST_F(BlastTest, AnExplosionEffectReturnsToThePoolAfterItsTime) {
    auto fx = engine::MakePrefab(
        "FX_Explosion", [](engine::GameObject& g) { g.AddComponent<Explosion>()->TimeDestroy = 0.5f; });
    // One copy is prepared for the template, so the second spawn below can show that the returned
    // copy is handed out again.
    engine::PoolManager::Current().CreatePool(std::string(PoolUtils::EffectPool)).AddTemplate(fx, 1);
    engine::Transform* first = PoolUtils::Spawn(fx, {1, 2, 3}, engine::Quaternion::identity());
    ASSERT_NE(first, nullptr);
    // The effect lives 0.5 s, so it is still active at 0.45 s and has been put back at 0.55 s.
    GameSeconds(0.45f);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    GameSeconds(0.1f);
    EXPECT_FALSE(first->gameObject()->activeSelf());
    // Used again, it counts its time afresh.
    engine::Transform* again = PoolUtils::Spawn(fx, {0, 0, 0}, engine::Quaternion::identity());
    EXPECT_EQ(again, first);
    // A timer carried over from the first use would be far beyond 0.5 s by now and would have put
    // the copy away.
    GameSeconds(0.45f);
    EXPECT_TRUE(again->gameObject()->activeSelf());
}

}  // namespace
