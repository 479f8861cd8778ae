// The giants: the giant zombie's death, the super giant's stagger, death and smashing, the cars and
// the giant level's win and loss.
#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "game/actors/CarGiant.h"
#include "game/actors/EnemyGiantController.h"
#include "game/actors/EnemySuperGiantController.h"
#include "game/actors/LevelGiant.h"
#include "game/foundation/Tags.h"
#include "game/player/Explosion.h"
#include "game/player/OutsideCalls.h"
#include "game/session/GameSession.h"
#include "game/templates/CarTemplate.h"
#include "game/templates/GiantTemplate.h"
#include "game/ui/GiantMode.h"
#include "game/ui/TooltipUI.h"
#include "game/ui/Tutorial_Giant_UI.h"
#include "tests/game/actors/ActorsTest.h"

using engine::GameObject;
using engine::Vector3;
using GameEnum::HurtType;
using GameEnum::ShootKillType;

namespace actors_test {
namespace {

// SetUp subscribes to the session's win and loss signals, so tests read them as plain counters.
// Call OpenGiantLevel before AddSuperGiant when the level's rules matter: with script still null,
// a giant joins no enemy list.
class Giants : public ActorsTest {
protected:
    void SetUp() override {
        ActorsTest::SetUp();
        GiantTemplate::RegisterAll();
        CarTemplate::RegisterAll();
        GiantTemplate::AddEffects(Pool());
        GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
        won = GameSession::Listen(GameSession::Current().LevelWon, [this] { ++wins; });
        lost = GameSession::Listen(GameSession::Current().LevelLost, [this] { ++losses; });
    }

    // A giant level: its manager, script and mode panel, with `cars` cars far from the giants.
    void OpenGiantLevel(int cars) {
        GameObject* root = GameObject::Create("G_Level_Test");
        level = root->AddComponent<LevelManager>();
        level->GameChildType = GameEnum::GameChildType::Giant;
        script = root->AddComponent<LevelGiant>();
        for (int i = 0; i < cars; ++i) {
            // Template numbers start at 1 and wrap after CarTemplate::Count. Cars stand 10 apart
            // from x = 200, so four of them take 200, 210, 220 and 230.
            GameObject* car =
                engine::Instantiate(*CarTemplate::Make(1 + i % CarTemplate::Count),
                                    Vector3{200.0f + 10 * i, 0, 0}, engine::Quaternion::identity());
            script->CarList.emplace_back(car->GetComponent<CarGiant>());
        }
        GameObject* panel = GameObject::Create("PanelGiant");
        panel->SetActive(false);
        mode = GameObject::Create("GiantMode")->AddComponent<GiantMode>();
        mode->Panel = panel;
    }
    EnemySuperGiantController* AddSuperGiant(const Vector3& at, int health) {
        GameObject* g =
            engine::Instantiate(*GiantTemplate::MakeSuperGiant(1), at, engine::Quaternion::identity());
        auto* giant = g->GetComponent<EnemySuperGiantController>();
        giant->Health = health;
        if (script)
            script->EnemyList.emplace_back(giant);
        return giant;
    }
    // Applies the hit through Hurt directly, with no weapon or ray. Its effect is complete on
    // return, so tests check death and the win on the next line.
    static void Shoot(EnemyBase* enemy, int damage, ShootKillType kill = ShootKillType::Body) {
        enemy->Hurt(damage, enemy->transform()->position() + Vector3{0, 5, 0}, HurtType::Bullet, {}, kill);
    }
    // What a giant's body does to a car it walks into.
    static void Crush(CarGiant* car, EnemySuperGiantController* giant) {
        // Calling the trigger handler directly keeps the result independent of physics steps and
        // of the distance between car and giant.
        car->OnTriggerEnter(giant->GetComponent<engine::BoxCollider>());
    }
    // Falling and Walking are separate because both are false while a giant gets up: the fall flag
    // has cleared, but the agent is still disabled.
    static bool Falling(EnemySuperGiantController* giant) {
        return giant->GetComponent<engine::Animator>()->GetBool("IsFall");
    }
    static bool Walking(EnemySuperGiantController* giant) {
        return giant->GetComponent<engine::NavMeshAgent>()->enabled();
    }

    LevelManager* level = nullptr;
    LevelGiant* script = nullptr;
    GiantMode* mode = nullptr;
    GameSession::Subscription won, lost;
    int wins = 0;
    int losses = 0;
};

// A hit has to restart the time on the ground. Hits come 1 s apart and a fall lasts 2 s, so a
// timer still running from the first hit would let the giant rise inside the loop. Eight hits of
// 100 take 800 of 100000 health, so death cannot interfere.
TEST_F(Giants, ASuperGiantHitEverySecondNeverGetsUp) {
    OpenGiantLevel(1);
    EnemySuperGiantController* giant = AddSuperGiant({0, 0, 0}, 100000);
    Seconds(2.5f);
    ASSERT_TRUE(giant->IsMove());
    for (int second = 0; second < 8; ++second) {
        Shoot(giant, 100);
        Seconds(1.0f);
        EXPECT_TRUE(Falling(giant)) << "second " << second;
        EXPECT_FALSE(Walking(giant)) << "second " << second;
    }
    // Left alone: down 2 s from the last hit, up 1 s later.
    Seconds(1.1f);
    // The loop ended 1 s after the last hit, so this is 2.1 s after it: the fall is over and
    // getting up has begun. The next second reaches 3.1 s, past the 3 s at which walking resumes.
    EXPECT_FALSE(Falling(giant));
    EXPECT_FALSE(Walking(giant));
    Seconds(1.0f);
    EXPECT_TRUE(Walking(giant));
    EXPECT_TRUE(giant->GetComponent<engine::Animator>()->GetBool("IsRun"));
}

TEST_F(Giants, KillingEverySuperGiantWinsWithoutCountingAKill) {
    OpenGiantLevel(3);
    EnemySuperGiantController* first = AddSuperGiant({0, 0, 0}, 2000);
    EnemySuperGiantController* second = AddSuperGiant({30, 0, 0}, 2000);
    Frames(2);
    Shoot(first, 1000);
    EXPECT_FALSE(first->IsDeath());
    // Takes the remaining 1000 of 2000 health to exactly zero, which already counts as death. The
    // other giant still lives, so there is no win yet.
    Shoot(first, 1000, ShootKillType::HeadShot);
    EXPECT_TRUE(first->IsDeath());
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(wins, 0);
    Shoot(second, 5000);
    EXPECT_EQ(Kills(), 0);
    EXPECT_EQ(wins, 1);
    EXPECT_EQ(script->TotalEnemy(), 0);
    // Hits on the dead change nothing; the bodies go 2.8 s of game time after the kill (slowed at first).
    Shoot(second, 5000);
    EXPECT_EQ(wins, 1);
    // A Ref tests false once its object is destroyed; the raw pointer would dangle after the wait.
    const engine::Ref<EnemySuperGiantController> body(second);
    Seconds(8.0f);
    EXPECT_FALSE(body);
}

// Name becomes the suffix of the generated test name, so it has to be unique within the suite.
struct SlowMotionCase {
    bool IgnoreSlowMotion;
    const char* Name;
};

class GiantZombieSlowMotion : public Giants, public ::testing::WithParamInterface<SlowMotionCase> {};

TEST_P(GiantZombieSlowMotion, KillCountsOneAndSlowsTimeUnlessTold) {
    OpenLevel();
    GameObject* g =
        engine::Instantiate(*GiantTemplate::MakeGiant(1), Vector3{}, engine::Quaternion::identity());
    auto* giant = g->GetComponent<EnemyGiantController>();
    giant->IgnoreSlowMotion = GetParam().IgnoreSlowMotion;
    giant->Config(500, 2.0f);
    Frames(2);
    ASSERT_EQ(engine::Time::timeScale(), 1.0f);
    Shoot(giant, 500);
    EXPECT_TRUE(giant->IsDeath());
    EXPECT_EQ(Kills(), 1);
    float lowest = 1.0f;
    // 0.8 s of game time at a fifth of normal speed, then the way back.
    for (int i = 0; i < 60 * 7; ++i) {
        Frames(1);
        // The dip is over when the loop ends, so the lowest scale is gathered frame by frame. The
        // loop lasts 7 s: 0.8 s of game time at a fifth of normal speed takes about 4 s, leaving
        // about 3 s for the way back.
        lowest = std::min(lowest, engine::Time::timeScale());
        if (GetParam().IgnoreSlowMotion) {
            ASSERT_EQ(engine::Time::timeScale(), 1.0f) << "frame " << i;
        }
    }
    if (!GetParam().IgnoreSlowMotion) {
        EXPECT_LT(lowest, 0.5f);
        EXPECT_GT(engine::Time::timeScale(), 0.9f) << "back toward normal speed after 0.8 s";
    }
}

INSTANTIATE_TEST_SUITE_P(Giants, GiantZombieSlowMotion,
                         ::testing::Values(SlowMotionCase{true, "IgnoreSlowMotion"},
                                           SlowMotionCase{false, "SlowMotion"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(Giants, ASuperGiantWalkingThroughThreeBuildingsDestroysAllThreeEachWithItsOwnExplosion) {
    std::vector<engine::Ref<GameObject>> buildings;
    for (float x : {20.0f, 40.0f, 60.0f}) {
        GameObject* b = GameObject::Create("Building");
        b->SetTag(std::string(Tags::Building));
        b->transform()->SetPosition({x, 10, 0});
        b->transform()->SetLocalScale({8, 20, 8});
        b->AddComponent<engine::BoxCollider>();
        buildings.emplace_back(b);
    }
    EnemySuperGiantController* giant = AddSuperGiant({0, 0, 0}, 10000);
    Frames(1);
    // Unit steps carry the giant past the last building at x = 60, and two frames per step give
    // physics time to see the overlap; one large jump could miss a building. A much longer walk
    // could let the first explosion return to the pool before the count below.
    for (int step = 0; step <= 80; ++step) {
        giant->transform()->SetPosition({static_cast<float>(step), 0, 0});
        Frames(2);
    }
    for (const auto& b : buildings) EXPECT_FALSE(b) << "every building fell";
    EXPECT_EQ(Out(PoolConstants::FX_Building_Explosion), 3);
    int scaled = 0;
    // Pooled effects that are not out are skipped. The scale check adds to the count above: three
    // explosions of another size would pass there and fail here.
    for (const Explosion* fx : engine::FindObjectsOfType<Explosion>())
        if (Pool().IsSpawned(fx->transform()) && fx->transform()->localScale() == Vector3::one() * 8.0f)
            ++scaled;
    EXPECT_EQ(scaled, 3);
}

// Crushing takes TotalHostage from 4 through 3, 2 and 1 to 0, and the loss belongs to the last
// step alone. The giant is not shot, so no win can end the level first.
TEST_F(Giants, AGiantLevelWithFourCarsLosesOnTheFourthWhileGiantsStillWalk) {
    OpenGiantLevel(4);
    auto* tooltipObject = GameObject::Create("Tooltip");
    auto* tooltip = tooltipObject->AddComponent<TooltipUI>();
    tooltip->Panel = GameObject::Create("Panel", tooltipObject->transform());
    tooltip->TxtMessage =
        GameObject::Create("Text", tooltipObject->transform())->AddComponent<engine::Text>();
    EnemySuperGiantController* giant = AddSuperGiant({0, 0, 0}, 10000);
    Frames(2);
    ASSERT_EQ(mode->TotalHostage(), 4);
    for (int i = 0; i < 3; ++i) {
        Crush(script->CarList[static_cast<size_t>(i)].Get(), giant);
        EXPECT_EQ(mode->TotalHostage(), 3 - i);
        EXPECT_EQ(losses, 0) << "car " << i + 1;
        EXPECT_NE(script->GetCar(), nullptr);
    }
    EXPECT_EQ(tooltip->TxtMessage->text(), "Hostage Dead");
    CarGiant* last = script->CarList[3].Get();
    EXPECT_EQ(script->GetCar(), last->transform()) << "the only car left";
    Crush(last, giant);
    EXPECT_EQ(losses, 1);
    EXPECT_TRUE(last->IsDeath());
    // A crushed car is deactivated, not destroyed, so last stays usable for the repeated crush
    // below.
    EXPECT_FALSE(last->gameObject()->activeSelf());
    EXPECT_FALSE(giant->IsDeath());
    EXPECT_EQ(script->GetCar(), nullptr);
    // A car already gone stays gone.
    Crush(last, giant);
    EXPECT_EQ(losses, 1);
}

// Runs 3600 frames, one minute, and counts a call when the number of labels out of the pool rises;
// a label going back lowers it and is ignored. A single car keeps two calls from sharing a frame.
TEST_F(Giants, ACarCallsForHelpEveryFiveToFourteenSeconds) {
    OpenGiantLevel(1);
    Frames(1);
    int calls = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        const int before = Out(PoolConstants::FloatText);
        Frames(1);
        if (Out(PoolConstants::FloatText) > before)
            ++calls;
    }
    // Integer division makes the bounds 4 and 12: gaps of 14 s fit four times into a minute, gaps
    // of 5 s twelve times.
    EXPECT_GE(calls, 60 / 14);
    EXPECT_LE(calls, 60 / 5);
}

}  // namespace
}  // namespace actors_test

namespace actors_test {
namespace {

struct HintCase {
    GameEnum::GameType Type;
    int Wave;
    bool Shown;
    const char* Name;
};

class GiantHint : public ActorsTest, public ::testing::WithParamInterface<HintCase> {};

// Wave and game type are set before the UI object exists, so its first frame sees them. The panel
// starts hidden, so a visible one was opened by the component.
TEST_P(GiantHint, ShowsOnTheFirstTwoGiantWavesUntilTheFirstReleasedShot) {
    VeskSave::VeskConfig.GameData->MaxLevelGiant = GetParam().Wave;
    GameManager::GameType = GetParam().Type;
    GameObject* panel = GameObject::Create("PanelTutorialGiant");
    panel->SetActive(false);
    GameObject::Create("Tutorial_Giant_UI")->AddComponent<Tutorial_Giant_UI>()->Panel = panel;
    Frames(1);
    EXPECT_EQ(panel->activeSelf(), GetParam().Shown);
    OutsideCalls::TutorialGiantHide.Invoke();
    EXPECT_FALSE(panel->activeSelf());
}

// Waves 2 and 3 lie on either side of the limit. The Rescue case uses wave 1 to show that a low
// wave alone does not open the hint.
INSTANTIATE_TEST_SUITE_P(Giants, GiantHint,
                         ::testing::Values(HintCase{GameEnum::GameType::Giant, 1, true, "Wave1"},
                                           HintCase{GameEnum::GameType::Giant, 2, true, "Wave2"},
                                           HintCase{GameEnum::GameType::Giant, 3, false, "Wave3"},
                                           HintCase{GameEnum::GameType::Rescue, 1, false, "Rescue"}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace actors_test
