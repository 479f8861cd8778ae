// The zombie's damage model and its catch.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/EnemyWarningCanvas.h"
#include "game/actors/FloatText.h"
#include "game/actors/GirBase.h"
#include "game/models/WeaponModels.h"
#include "game/player/Character.h"
#include "game/player/PlayerCameraManager.h"
#include "game/player/PlayerLayers.h"
#include "game/session/GameSession.h"
#include "game/templates/PlayerRigTemplate.h"
#include "tests/game/actors/ActorsTest.h"

using engine::Vector3;
using GameEnum::HurtType;
using GameEnum::ShootKillType;

namespace actors_test {
namespace {

// Puts zombies through hits, a catch, a stop and the approach to a girl, then reads health, bar,
// pooled effects, ragdoll, time scale and kill counts. The fixture opens a level first and
// subscribes to its death callback, then makes a zombie at z = 20, so a counted kill shows up both
// in `deaths` and in Kills(). Tests that need different health or a fresh victim per case make
// their own zombies. Time moves only through Frames and Seconds, which lets the tests pin down
// delays such as the bar hiding or the body vanishing.
class Zombie : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        level = OpenLevel();
        level->EnemyDeathCallback += [this] { ++deaths; };
        zombie = MakeZombie({0, 0, 20});
        Frames(1);
    }
    static engine::Transform* Fill(EnemyController* z) { return z->EnemyHealth->HealthBar.Get(); }
    static engine::GameObject* Bar(EnemyController* z) { return z->EnemyHealth->Bar.Get(); }
    // The hit point is one unit above the zombie's position and the fourth argument stays zero.
    // The death report test relies on that same offset.
    static void Shoot(EnemyController* z, int damage, ShootKillType kill = ShootKillType::Body) {
        z->Hurt(damage, z->transform()->position() + Vector3{0, 1, 0}, HurtType::Bullet, {}, kill);
    }
    // The label the last kill took from the pool.
    static FloatText* LastLabel() {
        // Stays null when no label is found, so callers assert on the result before reading its
        // text.
        FloatText* found = nullptr;
        for (FloatText* t : engine::FindObjectsOfType<FloatText>()) found = t;
        return found;
    }

    LevelManager* level = nullptr;
    EnemyController* zombie = nullptr;
    int deaths = 0;
};

TEST_F(Zombie, ConfigFillsHealthAndShowsAFullBar) {
    EXPECT_EQ(zombie->Health, 100);
    EXPECT_EQ(zombie->CurrentHealth(), 100);
    EXPECT_TRUE(Bar(zombie)->activeSelf());
    EXPECT_FLOAT_EQ(Fill(zombie)->localScale().x, 1.0f);
    // The speed is checked against a range with both ends included, not against one value.
    const float speed = zombie->GetComponent<engine::NavMeshAgent>()->speed();
    EXPECT_GE(speed, 2.5f);
    EXPECT_LE(speed, 4.0f);
}

TEST_F(Zombie, AHitOfNoDamageStillBleedsAndRefreshesTheBar) {
    // The bar starts out shown, so the test first waits until it has hidden itself. Only then does
    // a visible bar prove that the hit of 0 brought it back.
    Seconds(1.5f);
    ASSERT_FALSE(Bar(zombie)->activeSelf());
    Shoot(zombie, 0);
    EXPECT_EQ(Out(PoolConstants::FX_Blood), 1);
    EXPECT_TRUE(Bar(zombie)->activeSelf());
    EXPECT_FLOAT_EQ(Fill(zombie)->localScale().x, 1.0f);
    EXPECT_EQ(zombie->CurrentHealth(), 100);
    EXPECT_FALSE(zombie->IsDeath());

    // The switch changes which pooled effect a hit takes. The earlier hit cost nothing, so 40 off
    // 100 leaves 60 and a fill of 0.6.
    GameManager::IsBlood = false;
    Shoot(zombie, 40);
    EXPECT_EQ(Out(PoolConstants::FX_No_Blood), 1);
    EXPECT_FLOAT_EQ(Fill(zombie)->localScale().x, 0.6f);
}

TEST_F(Zombie, AnOvershootingKillGoesBelowZeroAndCountsOnce) {
    Shoot(zombie, 250);
    EXPECT_TRUE(zombie->IsDeath());
    // Health is not clamped: 100 - 250 = -150. The fill is the same ratio unclamped, -150 / 100 =
    // -1.5.
    EXPECT_EQ(zombie->CurrentHealth(), -150);
    EXPECT_FLOAT_EQ(Fill(zombie)->localScale().x, -1.5f);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(deaths, 1);
    ASSERT_NE(LastLabel(), nullptr);
    EXPECT_EQ(LastLabel()->TxtMessage->text(), "+1");
    EXPECT_FLOAT_EQ(LastLabel()->transform()->localScale().x, 0.3f);
    // Out of play: body hidden, no collider, no agent.
    EXPECT_FALSE(zombie->NormalCharacter->activeSelf());
    EXPECT_FALSE(zombie->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_FALSE(zombie->GetComponent<engine::NavMeshAgent>()->enabled());
}

TEST_F(Zombie, AHeadShotKillSaysSo) {
    Shoot(zombie, 300, ShootKillType::HeadShot);
    ASSERT_NE(LastLabel(), nullptr);
    EXPECT_EQ(LastLabel()->TxtMessage->text(), "HEADSHOT");
    // The longer headshot text is expected at a smaller scale than the 0.3 of the "+1" label.
    EXPECT_FLOAT_EQ(LastLabel()->transform()->localScale().x, 0.2f);
}

TEST_F(Zombie, OnlyABulletKillRestoresNormalTime) {
    struct Case {
        HurtType type;
        float target;
    };
    for (const Case c :
         {Case{HurtType::Bullet, 1.0f}, Case{HurtType::Grenade, 0.3f}, Case{HurtType::Gas, 0.3f}}) {
        SCOPED_TRACE(std::string(GameEnum::ToString(c.type)));
        // Each case needs a living zombie, because one that is already dead no longer reacts to
        // Hurt.
        EnemyController* z = MakeZombie({5, 0, 20});
        Frames(1);
        // Time is slowed before the hit, so a value still at 0.3 means the kill left it alone, and
        // 1.0 means the kill reset it.
        PlayerTimeHandle::Instance()->SlowMotion(0.3f);
        z->Hurt(1000, z->transform()->position(), c.type, {5, 0, 15}, ShootKillType::Body);
        EXPECT_TRUE(z->IsDeath());
        EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), c.target);
    }
}

TEST_F(Zombie, TwoHitsInOneFrameCountOneKill) {
    EnemyController* weak = MakeZombie({2, 0, 20}, 30);
    Frames(1);
    std::vector<EnemyDeath> reported;
    // The listener holds a reference to `reported`. Being declared after it, `listening` is
    // destroyed first, while the vector still exists.
    auto listening = GameSession::Listen(GameSession::Current().EnemyDied,
                                         [&](const EnemyDeath& death) { reported.push_back(death); });
    Shoot(weak, 50, ShootKillType::HeadShot);
    // No frame runs between the two shots. The first takes 30 to -20 and kills; if the second
    // still counted, health would read -70 and there would be a second report, blood effect and
    // label.
    Shoot(weak, 50);
    ASSERT_EQ(reported.size(), 1u) << "one death, one report";
    EXPECT_EQ(reported[0].Enemy.Get(), weak);
    // The kill type is that of the first shot, which did the killing, not that of the later body
    // shot.
    EXPECT_EQ(reported[0].KillType, ShootKillType::HeadShot);
    EXPECT_EQ(reported[0].HurtType, HurtType::Bullet);
    EXPECT_EQ(reported[0].Point, weak->transform()->position() + Vector3(0, 1, 0));
    EXPECT_EQ(weak->CurrentHealth(), -20);
    EXPECT_EQ(Kills(), 1);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(Out(PoolConstants::FX_Blood), 1);
    EXPECT_EQ(Out(PoolConstants::FloatText), 1);
}

TEST_F(Zombie, ItCatchesTheHostageButNeverAnAceGirl) {
    // The ace stands half a unit to one side and the hostage later half a unit to the other, so it
    // is the kind of girl that decides the catch, not the distance.
    GirBase* ace = MakeGirl(GirlTemplate::Kind::Ace, {0.5f, 0, 20});
    Frames(5);
    EXPECT_FALSE(zombie->IsDeath());
    EXPECT_FALSE(ace->IsDeath());

    GirBase* hostage = MakeGirl(GirlTemplate::Kind::Hostage, {-0.5f, 0, 20});
    Frames(1);
    EXPECT_TRUE(hostage->IsDeath());
    // A catch ends both: the zombie counts as dead along with the hostage.
    EXPECT_TRUE(zombie->IsDeath());
    EXPECT_FALSE(ace->IsDeath());
}

TEST_F(Zombie, OneThatCaughtTheHostageIsNeverCounted) {
    GirBase* hostage = MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, 20.5f});
    Frames(1);
    ASSERT_TRUE(hostage->IsDeath());
    ASSERT_TRUE(zombie->IsDeath());
    // Taken after the catch, so the later comparison covers just the two hits that follow.
    const int blood = Out(PoolConstants::FX_Blood);

    Shoot(zombie, 1000);
    // A blast is tried as well as a bullet. Health staying at 100 shows that neither hit was
    // applied, although the zombie already reports itself dead.
    zombie->Hurt(1000, {}, HurtType::Grenade, {}, ShootKillType::Body);
    EXPECT_EQ(Out(PoolConstants::FX_Blood), blood);
    EXPECT_EQ(zombie->CurrentHealth(), 100);
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(deaths, 0);
    // Its body and collider stay; it is merely out of the game.
    EXPECT_TRUE(zombie->NormalCharacter->activeSelf());
    EXPECT_TRUE(zombie->GetComponent<engine::BoxCollider>()->enabled());
    // Three seconds is longer than the roughly two after which a shot zombie's object is
    // destroyed, so a caught one is not on that timer.
    Seconds(3);
    EXPECT_TRUE(zombie->gameObject()->activeInHierarchy());
}

TEST_F(Zombie, ItRunsOneOfTheTwoBakedClips) {
    auto* body = zombie->NormalCharacter->GetComponentInChildren<engine::MeshAnimator>();
    // Both pointers are asserted because the clip's name is read through them next. Either clip
    // passes, since the test does not fix the choice.
    ASSERT_NE(body, nullptr);
    ASSERT_NE(body->currentClip(), nullptr);
    EXPECT_TRUE(body->currentClip()->name == "Run_0" || body->currentClip()->name == "Run_1");
    EXPECT_TRUE(body->isPlaying());
}

TEST_F(Zombie, TheFallenBodyIsPushedAwayFromTheShotOrTheBlastAndGoesAfterTwoSeconds) {
    engine::GameObject* eye = engine::GameObject::Create("PlayerCamera");
    eye->transform()->SetPosition({0, 8, 0});
    // Bullet cases pass a zero vector as the source, so their push has to be worked out from this
    // camera. Its position equals the `from` of the bullet case.
    PlayerCameraManager::Instance()->PlayerCamera = eye->AddComponent<engine::Camera>();

    struct Case {
        HurtType type;
        Vector3 from;  // the blast centre, or where the player looks from
    };
    // With the zombie near (0, 0, 20), the bullet should push it towards +z, the grenade at x = -4
    // towards +x, and the gas at x = 4 towards -x.
    for (const Case& c : {Case{HurtType::Bullet, {0, 8, 0}}, Case{HurtType::Grenade, {-4, 0, 20}},
                          Case{HurtType::Gas, {4, 0, 20}}}) {
        SCOPED_TRACE(std::string(GameEnum::ToString(c.type)));
        EnemyController* z = MakeZombie({0, 0, 20});
        Frames(1);
        engine::Ragdoll* ragdoll = z->RagdollCharacter.Get();
        ASSERT_NE(ragdoll, nullptr);
        EXPECT_FALSE(ragdoll->gameObject()->activeSelf()) << "kept aside while alive";
        // Read before the hit, as it serves both as the hit point and as the origin from which the
        // movement is measured.
        const Vector3 headBefore = ragdoll->HeadPosition();
        z->Hurt(1000, headBefore, c.type, c.type == HurtType::Bullet ? Vector3{} : c.from,
                ShootKillType::Body);
        EXPECT_TRUE(ragdoll->gameObject()->activeSelf());
        Frames(2);  // 0.033 s: the body waits before it goes limp
        EXPECT_EQ(ragdoll->mode(), engine::RagdollMode::Animated);
        Frames(20);
        EXPECT_EQ(ragdoll->mode(), engine::RagdollMode::Free);
        Vector3 away = headBefore - c.from;
        // Height is dropped here and from `moved`, so the body's fall does not count. The head
        // must travel more than 0.05 units along the horizontal direction away from the source.
        away.y = 0;
        const Vector3 moved = ragdoll->HeadPosition() - headBefore;
        EXPECT_GT(Vector3::Dot(Vector3{moved.x, 0, moved.z}, away.Normalized()), 0.05f) << "pushed away";
        // The reference turns false once the object is destroyed, which a raw pointer could not
        // show.
        engine::Ref<engine::GameObject> gone(z->gameObject());
        // The 22 frames so far make about 0.37 s, so this check falls near 1.97 s and the next
        // near 2.07 s, on either side of the removal.
        Seconds(1.6f);  // 2.0 s after the kill
        EXPECT_TRUE(gone);
        Seconds(0.1f);
        EXPECT_FALSE(gone) << "destroyed 2.05 s after the kill";
    }
}

TEST_F(Zombie, StopHaltsTheAgentAndOnRequestTheAnimation) {
    auto* anim = zombie->gameObject()->AddComponent<engine::Animator>();
    zombie->Awake();  // fetch the animator added after creation
    auto* agent = zombie->GetComponent<engine::NavMeshAgent>();
    struct Case {
        bool status, stopAnim;
        bool agentOn;
        float animSpeed;
    };
    for (const Case c : {Case{true, true, false, 0.0f}, Case{false, true, true, 1.0f},
                         Case{true, false, false, 1.0f}, Case{false, false, true, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << c.status << c.stopAnim);
        // 0.5 is neither of the values Stop sets, so it reveals whether Stop touched the speed at
        // all.
        anim->SetSpeed(0.5f);
        zombie->Stop(c.status, c.stopAnim);
        EXPECT_EQ(agent->enabled(), c.agentOn);
        // Stopping without stopAnim must leave the 0.5 alone. Letting the zombie go sets the speed
        // to 1 whatever stopAnim says.
        EXPECT_FLOAT_EQ(anim->speed(), c.status && !c.stopAnim ? 0.5f : c.animSpeed);
    }
}

TEST_F(Zombie, NearTheLivingGirlItWarnsAndSlowsTimeButNotNearADeadOne) {
    PlayerLayers::Register();
    engine::GameObject* player = engine::GameObject::Create("Player");
    player->transform()->SetPosition({0, 10, -20});
    PlayerRigTemplate::Build(*player);
    GameManager::Player = player->GetComponent<Character>();
    GirBase* girl = MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, 23});
    // The old level goes at once, before its successor opens. The death subscription made in SetUp
    // is not renewed, so `deaths` does not follow the new level.
    engine::DestroyImmediate(level->gameObject());
    level = OpenLevel();  // a level that finds this girl
    Frames(2);
    auto* warning = zombie->GetComponentInChildren<EnemyWarningCanvas>();
    ASSERT_NE(warning, nullptr);
    ASSERT_NE(GameManager::Player->WeaponConfig(), nullptr);
    // The expected scale comes from the weapon the player holds, so the test keeps working when
    // that configuration changes.
    const float warningScale = GameManager::Player->WeaponConfig()->TimeScaleWarning;
    EXPECT_TRUE(warning->IsDanger()) << "3 units from the girl";
    EXPECT_TRUE(warning->Icon->activeSelf());
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), warningScale);

    girl->Death();
    // Time is set back to normal by hand after the death. Were the zombie still warning, the next
    // three frames would slow it again and the last check would fail.
    PlayerTimeHandle::Instance()->SlowMotion(1.0f);
    Frames(3);
    EXPECT_FALSE(warning->IsDanger());
    EXPECT_FALSE(warning->Icon->activeSelf());
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 1.0f);
}

}  // namespace
}  // namespace actors_test
