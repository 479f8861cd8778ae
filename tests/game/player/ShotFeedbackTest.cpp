// What tells the player where a shot went and what it did: the bullet's tracer, the report of a shot
// that landed (the hit marker hears it), and the shake of a nearby blast.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/player/BulletRules.h"
#include "game/player/BulletTracer.h"
#include "game/player/CameraShake.h"
#include "game/session/GameSession.h"
#include "game/templates/ProjectileTemplates.h"
#include "game/templates/WeaponEffectsTemplate.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Vector3;
using GameEnum::ShootKillType;
using player_test::RecordingEnemy;
using player_test::RigTest;

class ShotFeedbackTest : public RigTest {};

TEST_F(ShotFeedbackTest, TheTracerLightsUpPastTheMuzzleAndGrowsToItsLength) {
    SpawnRig();
    engine::Transform* bullet =
        PoolUtils::Spawn(ProjectileTemplates::Bullet(), {0, 1.6f, 0.5f}, engine::Quaternion::identity());
    ASSERT_NE(bullet, nullptr);
    auto* tracer = bullet->GetComponent<BulletTracer>();
    ASSERT_NE(tracer, nullptr);
    engine::Transform* streak = tracer->Streak.Get();
    ASSERT_NE(streak, nullptr);
    auto place = [&](float z) {
        bullet->SetPosition({0, 1.6f, z});
        tracer->LateUpdate();
    };
    place(0.5f);
    EXPECT_FALSE(streak->gameObject()->activeSelf()) << "nothing at the muzzle";
    place(0.5f + tracer->Skip + 2.0f);
    EXPECT_TRUE(streak->gameObject()->activeSelf());
    EXPECT_NEAR(streak->localScale().z, 2.0f, 1e-4f);
    // The streak trails the bullet: it ends at the bullet and starts past the skipped stretch.
    EXPECT_NEAR(streak->position().z + streak->localScale().z / 2, bullet->position().z, 1e-4f);
    place(40.0f);
    EXPECT_NEAR(streak->localScale().z, tracer->Length, 1e-4f);

    // Reused from the pool at another muzzle, it starts over.
    PoolUtils::Despawn(bullet);
    engine::Transform* again =
        PoolUtils::Spawn(ProjectileTemplates::Bullet(), {0, 1.6f, 30.0f}, engine::Quaternion::identity());
    ASSERT_EQ(again, bullet);
    EXPECT_FALSE(streak->gameObject()->activeSelf());
}

TEST_F(ShotFeedbackTest, OnlyAHitOnTheLivingIsReportedAsLanded) {
    SpawnRig();
    std::vector<ShootKillType> landed;
    auto listening = GameSession::Listen(GameSession::Current().ShotLanded,
                                         [&landed](ShootKillType kind) { landed.push_back(kind); });
    RecordingEnemy* zombie = Target("Zombie", {0, 0, 20});
    engine::GameObject* head = zombie->transform()->Find("Head")->gameObject();
    BulletRules::ApplyDamage(*head, {0, 1.9f, 19.5f}, 10);
    BulletRules::ApplyDamage(*zombie->gameObject(), {0, 1, 19.5f}, 10);
    EXPECT_EQ(landed, (std::vector<ShootKillType>{ShootKillType::HeadShot, ShootKillType::Body}));

    zombie->Kill();
    BulletRules::ApplyDamage(*zombie->gameObject(), {0, 1, 19.5f}, 10);
    engine::GameObject* wall = engine::GameObject::Create("Wall");
    BulletRules::ApplyDamage(*wall, {0, 1, 10}, 10);
    EXPECT_EQ(landed.size(), 2u) << "no report for a body already dead or for a wall";
}

TEST_F(ShotFeedbackTest, ANearBlastShakesTheViewAndItSettlesBackStraight) {
    SpawnRig();
    auto* shake = engine::FindObjectOfType<CameraShake>();
    ASSERT_NE(shake, nullptr);
    engine::Transform* view = shake->transform();

    GameSession::Current().Blasted.Invoke({0, 0, 200}, 1.0f);
    EXPECT_EQ(shake->Trauma(), 0.0f) << "out of reach";

    engine::Instantiate(*ProjectileTemplates::GrenadeExplosion(), Vector3{0, 0, 8},
                        engine::Quaternion::identity());
    EXPECT_GT(shake->Trauma(), 0.5f);
    Step64(3);
    EXPECT_GT(engine::Quaternion::Angle(view->localRotation(), engine::Quaternion::identity()), 0.05f);

    // The trauma drains in real time, slow motion or not, and the view comes back exactly.
    engine::Time::SetTimeScale(0.2f);
    Seconds64(1.0f);
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(shake->Trauma(), 0.0f);
    EXPECT_EQ(view->localRotation(), engine::Quaternion::identity());
}

}  // namespace
