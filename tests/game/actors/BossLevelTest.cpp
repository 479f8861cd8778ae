// The boss level in the game scene: Level_10 flies straight down its endless road while the boss
// rises beside the helicopter and attacks; the helicopter's health in the fight; the road's moves.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/LevelBoss.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/scenes/LevelTemplates.h"
#include "game/ui/BossMode.h"
#include "game/ui/PopupLose.h"
#include "game/ui/ShadowCity_UI.h"
#include "tests/game/support/FlowTest.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Runs the real game scene at the boss level and follows the fight from the first frame to victory
// over a gun or the loss of the helicopter. BossMode holds the helicopter's health and the boss it
// brings in, LevelBoss the road segments, and the tests watch both while frames pass.
// OpenBossLevel stops before the first frame, so a test can still change the health or the boss id
// that the level starts with. Waits that follow a shot-off gun are counted in game time, because
// time slows then. The last test needs no scene and builds a road of its own.
class BossLevelTest : public FlowTest {
protected:
    // The game scene at Level_10, before its first frame.
    void OpenBossLevel() {
        LevelTemplates::RegisterFolder(LevelsFolder());
        // Template folder and progress are both in place before the scene opens, since the scene
        // comes up on the level they lead to.
        Progress().MaxLevelRescue = 10;
        OpenGameScene();
        helicopter = GameManager::Helicopter.Get();
        mode = BossMode::Existing();
        ASSERT_NE(helicopter, nullptr);
        ASSERT_NE(mode, nullptr);
    }
    // Frames until `seconds` of game time have passed (a shot off gun slows time).
    static void GameSeconds(double seconds) {
        // The deadline is read from the game clock, so slowed time means more frames, not a
        // shorter wait. The loop may overrun by up to one frame.
        const double until = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < until) Frames(1);
    }

    HellicopterController* helicopter = nullptr;
    BossMode* mode = nullptr;
};

TEST_F(BossLevelTest, LevelTenFliesDownItsRoadWhileTheBossRisesBesideTheHelicopterAndAttacks) {
    OpenBossLevel();
    // The reference is taken before the first frame, while the panel is still as the scene made
    // it; the frame then has to switch it off.
    engine::Ref<GameObject> silhouette(ShadowCity_UI::Existing()->Panel);
    Frames(1);
    EXPECT_TRUE(Find("Canvas/PanelBoss")->activeSelf());
    EXPECT_FALSE(Find("Canvas/PanelKill_UI")->activeSelf()) << "the kill count means nothing here";
    EXPECT_FALSE(silhouette->activeSelf());
    EXPECT_NEAR(Vector3::Distance(helicopter->transform()->position(), Vector3(45, 15, 0)), 0.0f, 0.5f)
        << "it starts there and has flown one frame";
    EXPECT_EQ(mode->CurrentHealth(), helicopter->Health);

    BossController* boss = mode->Boss();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->transform()->parent(), helicopter->transform());
    // The boss is a child of the helicopter, so this local position travels with it, and only the
    // height changes as the boss rises from -150.
    EXPECT_EQ(boss->transform()->localPosition(), Vector3(mode->SpawnPos.x, -150, mode->SpawnPos.z));
    Seconds(2.9f);
    EXPECT_TRUE(mode->PanelWarning->activeSelf());
    EXPECT_FLOAT_EQ(boss->transform()->localPosition().y, -150.0f) << "it waits 3 s below";
    // 2.9 + 0.15 = 3.05 s, just past the 3 s of waiting. The 5 s below then bring the total to
    // 8.05 s, just past the end of the rise.
    Seconds(0.15f);
    EXPECT_FALSE(mode->PanelWarning->activeSelf());
    EXPECT_FALSE(boss->IsStartAttack());
    Seconds(5.0f);
    EXPECT_TRUE(boss->IsStartAttack());
    EXPECT_NEAR(boss->transform()->localPosition().y, mode->SpawnPos.y, 0.5f) << "risen in 5 s";

    // The first volley: both guns fire together; one shot off in flight still costs its damage.
    BossGun& gun = *boss->GunList.front();
    while (!gun.IsShooting()) Frames(1);
    // Damage equal to the gun's current health destroys it in one hit, here while its bullet is
    // already on its way.
    gun.Hurt(gun.CurrentHealth(), gun.transform()->position());
    ASSERT_TRUE(gun.IsDeath());
    GameSeconds(BossGun::BulletFlightTime + 0.05);
    // The sum takes in the destroyed gun as well, as its bullet still has to land.
    int damage = 0;
    for (const auto& g : boss->GunList) damage += g->Damage;
    EXPECT_EQ(mode->CurrentHealth(), helicopter->Health - damage);
    EXPECT_LT(mode->HealthBar->fillAmount(), 1.0f);

    // The helicopter meets each segment's trigger at its far end; the rearmost moves to the front.
    auto* road = LevelBoss::Existing();
    ASSERT_EQ(road->RoadList.size(), 4u);
    GameObject* first = road->RoadList.front().Get();
    EXPECT_EQ(first->name(), "Road_1");
    while (helicopter->transform()->position().z < LevelBoss::SegmentLength / 2 + 5) Frames(1);
    // With four segments in slots 0 to 3, the one left behind goes to slot 4, directly after the
    // last. It also moves to the back of the list, so Road_2 becomes the front.
    EXPECT_FLOAT_EQ(first->transform()->localPosition().z, 4 * LevelBoss::SegmentLength);
    EXPECT_EQ(road->RoadList.back().Get(), first);
    EXPECT_EQ(road->RoadList.front()->name(), "Road_2");
}

TEST_F(BossLevelTest, HelicopterHealthOf1000AfterHitsOf400And400And300IsDestroyedOnTheThird) {
    OpenBossLevel();
    // Set before the first frame, in which BossMode takes the health over; the assertion below
    // confirms that it did.
    helicopter->Health = 1000;
    Frames(1);
    ASSERT_EQ(mode->CurrentHealth(), 1000);
    struct Step {
        int Damage;
        float Fill;
        bool Destroyed;
    };
    // The bar shows what is left of 1000: 600 gives 0.6, 200 gives 0.2, and the third hit goes
    // below zero, where the bar stays at 0.
    for (const Step s : {Step{400, 0.6f, false}, Step{400, 0.2f, false}, Step{300, 0.0f, true}}) {
        mode->UpdateHelicopterHealthBar(s.Damage);
        EXPECT_NEAR(mode->HealthBar->fillAmount(), s.Fill, 1e-5f) << s.Damage;
        EXPECT_EQ(helicopter->IsDeath(), s.Destroyed);
        EXPECT_EQ(mode->Boss()->gameObject()->activeSelf(), !s.Destroyed) << "the boss goes with it";
    }
    // Unlike the bar, the number is not held at zero: 1000 - 400 - 400 - 300 = -100.
    EXPECT_EQ(mode->CurrentHealth(), -100);
    // The loop gives up after 1800 frames, so a popup that never comes fails the check below
    // instead of hanging the test.
    for (int frames = 0; !PopupLose::Instance()->IsShow() && frames < 60 * 30; ++frames) Frames(1);
    EXPECT_TRUE(PopupLose::Instance()->IsShow()) << "the crash loses the level";
    GameSeconds(1.0);
    EXPECT_GT(helicopter->transform()->position().y, 0.5f) << "the wreck lies on the street, not under it";
}

TEST_F(BossLevelTest, AnOutOfRangeBossIdBringsNoBossIn) {
    OpenBossLevel();
    // The list's size is one past its last valid index, the smallest id that is out of range.
    LevelManager::Existing()->BossId = static_cast<int>(mode->BossList.size());
    Frames(1);
    EXPECT_EQ(mode->Boss(), nullptr);
    EXPECT_EQ(engine::FindObjectOfType<BossController>(), nullptr);
}

TEST_F(BossLevelTest, MoveRoadTwiceWithinASecondMovesOneSegmentToTheFront) {
    auto* road = GameObject::Create("Level")->AddComponent<LevelBoss>();
    // The segments are added out of order on purpose, so the first frame has something to sort.
    for (float z : {920.0f, 0.0f, 460.0f}) {
        GameObject* segment = GameObject::Create("Road_" + std::to_string(static_cast<int>(z)));
        segment->transform()->SetLocalPosition({0, 0, z});
        road->RoadList.emplace_back(segment);
    }
    Frames(1);
    // Reads the positions in list order without sorting them, so each comparison checks the order
    // of the list as well as the places.
    auto zs = [&] {
        std::vector<float> out;
        for (const auto& g : road->RoadList) out.push_back(g->transform()->localPosition().z);
        return out;
    };
    EXPECT_EQ(zs(), (std::vector<float>{0, 460, 920})) << "sorted by local z on the first frame";
    road->MoveRoad();
    road->MoveRoad();
    // One segment moved, from 0 to 3 * 460 = 1380; the second call in the same moment did nothing.
    EXPECT_EQ(zs(), (std::vector<float>{460, 920, 1380}));
    Seconds(0.9f);
    road->MoveRoad();
    EXPECT_EQ(zs(), (std::vector<float>{460, 920, 1380})) << "still within the second";
    Seconds(0.2f);
    road->MoveRoad();
    // 1.1 s after the first move the road moves again, 460 going to 460 + 1380 = 1840. The refused
    // call at 0.9 s did not restart the wait, or this one would be refused too.
    EXPECT_EQ(zs(), (std::vector<float>{920, 1380, 1840}));
}

}  // namespace
