// The girls: the call for help, the hostage's catch and her rescue, the ace girl's group.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/EnemyShootingProgressCanvas.h"
#include "game/actors/FloatText.h"
#include "game/actors/GirlAce.h"
#include "game/actors/Hostage.h"
#include "game/sound/SoundManager.h"
#include "game/templates/ShooterTemplate.h"
#include "tests/game/actors/ActorsTest.h"

using engine::Vector3;

namespace actors_test {
namespace {

// Vibration is switched on because the catch is checked through the number of vibration requests.
class Girl : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        GameManager::Instance();
        engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
        SoundManager::VibrationOn();
    }
    // The scene has no popups drawn; the first to open sets the end flag, and only a loss reports
    // the time of death.
    static bool LoseShown() { return GameManager::IsEndGame && EventsNamed("Rescue_Die_") > 0; }
    // The same end flag serves both outcomes, so a win is told by the absence of a death event;
    // the two checks cannot hold together.
    static bool WinShown() { return GameManager::IsEndGame && EventsNamed("Rescue_Die_") == 0; }
    // A hostage running from (0, 0, 0) along +z.
    static Hostage* RunningHostage(float length, float speed) {
        engine::GameObject* pathObject = engine::GameObject::Create("HostagePath");
        auto* path = pathObject->AddComponent<engine::SplinePath>();
        // A straight line makes the running time length / speed: 6 units at 3 per second take 2 s.
        path->SetPoints({{0, 0, 0}, {0, 0, length / 2}, {0, 0, length}}, false);
        engine::GameObject* g = engine::GameObject::Create("Hostage");
        auto* follow = g->AddComponent<engine::SplineFollower>();
        follow->FollowSpeed = speed;
        follow->SetPath(path);
        return static_cast<Hostage*>(GirlTemplate::Dress(*g, GirlTemplate::Kind::Hostage));
    }
};

TEST_F(Girl, FirstCallForHelpComesAfterFiveToNineSeconds) {
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE(seed);
        // Fixed seeds try several delays and still repeat exactly. Labels left from the previous
        // seed must be back in the pool first, or the wait for a new one would end at once.
        engine::Random::InitState(seed);
        while (Out(PoolConstants::FloatText) > 0) Frames(1);
        GirBase* girl = MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, 0});
        const double start = engine::Time::timeAsDouble();
        while (Out(PoolConstants::FloatText) == 0 && engine::Time::timeAsDouble() - start < 12) Frames(1);
        // Her call starts with her first frame, one frame after she was made.
        const double first = engine::Time::timeAsDouble() - start - 1.0 / 60;
        EXPECT_GE(first, 5.0 - 1e-6);
        // If no call comes, the 12 s cap ends the wait and the value near 12 fails here instead of
        // the test hanging.
        EXPECT_LE(first, 9.0 + 1e-6);
        EXPECT_NEAR(first, std::round(first), 1e-6) << "a whole number of seconds";
        FloatText* label = nullptr;
        for (FloatText* t : engine::FindObjectsOfType<FloatText>()) label = t;
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->TxtMessage->text(), "HELP ME");
        EXPECT_NEAR(label->transform()->position().y, 4.0f, 0.1f);
        // Removing her keeps her later calls from being taken for the next girl's first.
        engine::Destroy(girl->gameObject());
        Frames(1);
    }
}

TEST_F(Girl, CaughtByTwoZombiesInOneFrameLosesOnceAndVibratesOnce) {
    // At 0.5 units per second the path takes 200 s, so she cannot reach its end and win during the
    // test.
    Hostage* hostage = RunningHostage(100, 0.5f);
    OpenLevel();
    Frames(1);
    const Vector3 at = hostage->transform()->position();
    // The zombies stand 0.5 to either side of her, so both catch her in the same frame. Both die,
    // yet her death must be handled once.
    EnemyController* first = MakeZombie(at + Vector3{0.5f, 0, 0});
    EnemyController* second = MakeZombie(at + Vector3{-0.5f, 0, 0});
    const int vibrations = engine::Input::vibrationRequests();
    Frames(1);
    EXPECT_TRUE(first->IsDeath());
    EXPECT_TRUE(second->IsDeath());
    EXPECT_TRUE(hostage->IsDeath());
    EXPECT_EQ(engine::Input::vibrationRequests() - vibrations, 1);
    const Vector3 caughtAt = hostage->transform()->position();
    Frames(1);
    auto* anim = hostage->GetComponent<engine::Animator>();
    // The animator may still be blending this soon after the catch, so a running transition is
    // accepted too.
    EXPECT_TRUE(anim->IsInTransition(0) || anim->GetCurrentAnimatorStateInfo(0).IsName("Fall"));

    // The loss two seconds of game time later, once.
    Seconds(1.9f);
    // About 1.92 s have passed since the catch; the next 0.2 s crosses the 2 s mark. The 3 s after
    // that would reveal a second loss started by the other zombie.
    EXPECT_FALSE(LoseShown());
    EXPECT_EQ(EventsNamed("Rescue_Die_"), 0);
    Seconds(0.2f);
    EXPECT_TRUE(LoseShown());
    Seconds(3);
    EXPECT_EQ(EventsNamed("Rescue_Die_"), 1);
    EXPECT_EQ(engine::Input::vibrationRequests() - vibrations, 1);
    EXPECT_EQ(hostage->transform()->position(), caughtAt) << "she halts where she was caught";
}

TEST_F(Girl, TheLossWaitsLongerInSlowMotion) {
    GirBase* girl = MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, 0});
    OpenLevel();
    Frames(1);
    // No time handle in this scene eases the scale back.
    ASSERT_EQ(PlayerTimeHandle::Existing(), nullptr);
    // At half speed, 2 s of game time take 4 s of waiting: 3.9 s gives 1.95 and no loss, 4.1 s
    // gives 2.05 and the loss.
    engine::Time::SetTimeScale(0.5f);
    girl->Death();
    Seconds(3.9f);
    EXPECT_FALSE(LoseShown());
    Seconds(0.2f);
    EXPECT_TRUE(LoseShown());
}

TEST_F(Girl, ReachingTheEndOfHerPathHidesHerAndWins) {
    Hostage* hostage = RunningHostage(6, 3.0f);
    OpenLevel();
    Seconds(2.5f);
    EXPECT_FALSE(hostage->gameObject()->activeSelf());
    EXPECT_FALSE(hostage->IsDeath());
    double waited = 0;
    while (!WinShown() && waited < 10) {
        Frames(1);
        waited += 1.0 / 60;
    }
    EXPECT_TRUE(WinShown());
    bool called = false;
    // These 10 s exceed the longest first delay of 9 s, so a call still pending would appear.
    // Sampling frame by frame matters because a label soon returns to the pool.
    for (int i = 0; i < 600; ++i) {
        Frames(1);
        called |= Out(PoolConstants::FloatText) > 0;
    }
    EXPECT_FALSE(called) << "no more calls for help";
}

TEST_F(Girl, AnAceGirlDancesOnlyWhenHerWholeGroupIsDead) {
    std::vector<EnemyShooterController*> group;
    GirlAce* ace = static_cast<GirlAce*>(MakeGirl(GirlTemplate::Kind::Ace, {0, 0, 0}));
    for (int i = 0; i < 3; ++i) {
        engine::GameObject* g = engine::Instantiate(*ShooterTemplate::Make(), Vector3{3.0f * i, 0, 5},
                                                    engine::Quaternion::identity());
        group.push_back(g->GetComponent<EnemyShooterController>());
        ace->EnemyGroupList.emplace_back(group.back());
    }
    int freed = 0;
    ace->GirlCallback += [&] { ++freed; };
    Frames(1);
    EXPECT_EQ(ace->GetTotalEnemies(), 3);
    auto* anim = ace->GetComponent<engine::Animator>();
    ace->EnemyActiveShoot();
    for (auto* shooter : group) EXPECT_TRUE(shooter->EnemyWarning->IsActiveShoot());
    // Invoking the callbacks directly sends the ace the death signal without any hits. Two of
    // three leave one enemy and free nobody; the third fires GirlCallback once.
    group[0]->DeathCallback.Invoke();
    group[1]->DeathCallback.Invoke();
    EXPECT_EQ(freed, 0);
    EXPECT_EQ(ace->GetTotalEnemies(), 1);
    // Ten frames give a dance started too early time to leave Idle and fail the check.
    Frames(10);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    group[2]->DeathCallback.Invoke();
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(ace->GetTotalEnemies(), 0);
    Frames(10);
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Dance"));
}

}  // namespace
}  // namespace actors_test
