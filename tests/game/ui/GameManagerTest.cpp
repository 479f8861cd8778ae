// The game session: the level it loads, its time count, its win and its loss.
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/Character.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/scenes/LevelTemplates.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/FadeOut_UI.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupWin.h"
#include "tests/game/support/FlowTest.h"
#include "tests/game/support/MadeOnFirstUse.h"

namespace {

using GameEnum::GameChildType;
using GameEnum::GameType;
using nlohmann::json;

// Builds the smallest level the session can run: a name to register it under, a mode, and a
// straight helicopter path at height 20 running 100 along z. The mode matters most, since it
// decides how long a win takes to open its popup.
LevelData Level(const std::string& name, GameChildType mode) {
    LevelData level;
    level.Name = name;
    level.Manager.GameChildType = mode;
    level.Manager.HelicopterSpeed = 2;
    level.Manager.HelicopterPath = LevelPath{{{0, 20, 0}, {0, 20, 100}}};
    return level;
}

class GameManagerTest : public FlowTest {
protected:
    // Whatever a test played, the game scene had made every controller it asked for.
    void TearDown() override {
        EXPECT_EQ(test::MadeOnFirstUse(), std::vector<std::string>{});
        FlowTest::TearDown();
    }
    // The level is chosen while the scene is built, so templates, progress and GameType have to be
    // set before this call. The load is done when it returns, which lets a test look up scene
    // objects without running a frame.
    void OpenGameScene() {
        engine::SceneManager::RegisterScene("GameScene", SceneBuilders::BuildGameScene);
        engine::SceneManager::LoadSceneNow("GameScene");
    }
    static GameManager* Game() { return GameManager::Existing(); }
    // Calling back() on an empty list is undefined, so use this after something has been reported.
    static json LastEvent() { return Events().back(); }
    // The first end popup to open takes the session's end flag.
    static bool WinOpened() { return GameManager::IsEndGame; }
    // The popup may not exist yet, so the null check has to come before IsShow.
    static bool LoseShown() { return PopupLose::Existing() && PopupLose::Existing()->IsShow(); }
    static bool AnyEvent(const std::string& prefix) {
        // rfind with position 0 can match at the very start alone, which makes it a prefix test:
        // "Play" would match "Play_Giant_4" but not "Rescue_Die_1".
        for (const json& e : Events())
            if (e["name"].get<std::string>().rfind(prefix, 0) == 0)
                return true;
        return false;
    }
    // Frames until the win popup opens, at most `seconds`; the game seconds it took.
    static double SecondsUntilWin(double seconds) {
        // Measured in game time and checked once a frame, so the result may run up to a frame
        // over. If the popup stays shut the result is at least `seconds`, which is how a missing
        // popup fails the callers' EXPECT_NEAR. An end flag that is already set gives 0.
        const double start = engine::Time::timeAsDouble();
        while (!WinOpened() && engine::Time::timeAsDouble() - start < seconds) Frames(1);
        return engine::Time::timeAsDouble() - start;
    }
};

// The name depends on the two arguments alone, so no scene is opened here. Each type reads its own
// progress field, and the differing numbers 12, 3 and 1 would expose a mix-up.
TEST_F(GameManagerTest, TemplateNameByGameTypeAndProgress) {
    GameData data;
    data.MaxLevelRescue = 12;
    data.MaxLevelGiant = 3;
    data.MaxLevelMatrix = 1;
    EXPECT_EQ(GameManager::LevelTemplateName(GameType::Rescue, data), "Level_12");
    EXPECT_EQ(GameManager::LevelTemplateName(GameType::Giant, data), "G_Level_3");
    EXPECT_EQ(GameManager::LevelTemplateName(GameType::Matrix, data), "M_Level_1");
    // A type other than the three above gives an empty name instead of falling back to one of
    // theirs.
    EXPECT_EQ(GameManager::LevelTemplateName(static_cast<GameType>(3), data), "");
    // Two-digit levels follow the same pattern, with no zero padding on either side of ten.
    data.MaxLevelGiant = 10;
    data.MaxLevelRescue = 50;
    EXPECT_EQ(GameManager::LevelTemplateName(GameType::Giant, data), "G_Level_10");
    EXPECT_EQ(GameManager::LevelTemplateName(GameType::Rescue, data), "Level_50");
}

TEST_F(GameManagerTest, OpeningTheSceneLoadsTheLevelOfTheGameTypeAndReportsThePlay) {
    // Registered as a decoy: the session must pick by game type, so this template has to stay out
    // of the scene.
    LevelTemplates::Register(Level("Level_1", GameChildType::Hostage));
    LevelTemplates::Register(Level("G_Level_4", GameChildType::Giant));
    // With the Giant type, progress 4 leads to "G_Level_4", the name registered above.
    Progress().MaxLevelGiant = 4;
    GameManager::GameType = GameType::Giant;
    GameManager::IsEndGame = true;  // left over from the last level
    engine::PlayerPrefs::SetInt("setting_blood", 0);
    OpenGameScene();

    engine::GameObject* level = engine::SceneManager::GetActiveScene().FindRoot("G_Level_4");
    ASSERT_NE(level, nullptr);
    EXPECT_TRUE(level->activeSelf());
    EXPECT_EQ(level->transform()->parent(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().FindRoot("Level_1"), nullptr);
    EXPECT_EQ(level->GetComponent<LevelManager>()->GameChildType, GameChildType::Giant);
    // The whole list is compared, so the order of the three events counts and an additional one
    // fails the test.
    EXPECT_EQ(Events(), json::parse(R"([
        {"service":"analytics","name":"Play_Giant_4","params":[]},
        {"service":"analytics","name":"PlayGiant","params":[["LevelGiant",4]]},
        {"service":"analytics","name":"Weapon","params":[["WeaponEquip",1]]}])"));
    EXPECT_NE(GameManager::Player.Get(), nullptr);
    EXPECT_NE(GameManager::Helicopter.Get(), nullptr);
    EXPECT_FALSE(GameManager::IsEndGame);
    EXPECT_FALSE(GameManager::IsBlood);
    EXPECT_EQ(GameManager::GetBlood(), "FX_No_Blood");
    // The effect's name follows the flag at the time of the call; the stored preference is still 0
    // here.
    GameManager::IsBlood = true;
    EXPECT_EQ(GameManager::GetBlood(), "FX_Blood");
}

TEST_F(GameManagerTest, AMissingTemplateTakesThePlayerBackToTheMenuUnreported) {
    // No template is registered under "Level_9", so the lookup fails while the scene opens.
    Progress().MaxLevelRescue = 9;
    OpenGameScene();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().FindRoot("Level_9"), nullptr);
    EXPECT_EQ(LevelManager::Existing(), nullptr);
    EXPECT_TRUE(Events().empty()) << "no play of a level that never started";
    // The change to the menu shows after a frame; the checks above still look at the game scene.
    Frames(1);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MenuScene");
}

TEST_F(GameManagerTest, LoseReportsTheWholeSecondsPlayed) {
    struct Case {
        float Seconds;
        float TimeScale;
        const char* Reported;
    };
    // Fractions are cut off, not rounded: 2.5 s reports "2". In the last row 4 real seconds at
    // half speed make about 2 game seconds; easing down from full speed adds a little, but not
    // enough to reach 3.
    const Case cases[] = {
        {0.5f, 1.0f, "0"},  // lost within the first second
        {2.5f, 1.0f, "2"},
        {4.0f, 0.5f, "2"},  // slow motion slows the count with the game
    };
    for (const Case& c : cases) {
        // Progress, template and scene are set up anew in each round, so a case starts with a
        // fresh session and a count of zero.
        Progress().MaxLevelRescue = 1;
        LevelTemplates::Register(Level("Level_1", GameChildType::Hostage));
        OpenGameScene();
        // The game's time handle owns the time scale and eases it toward what is asked.
        PlayerTimeHandle::Instance()->SlowMotion(c.TimeScale);
        Seconds(c.Seconds);
        Game()->Lose();
        // The handle eases back instead of jumping, so the scale is also set directly; otherwise
        // the next case would begin in slow motion.
        PlayerTimeHandle::Instance()->SlowMotion(1.0f);
        engine::Time::SetTimeScale(1.0f);
        // The seconds are sent as a JSON string, "2" and not 2, and the event's name carries the
        // level number.
        EXPECT_EQ(LastEvent(), json::parse(std::string(R"({"service":"analytics","name":"Rescue_Die_1",)") +
                                           R"("params":[["TimeDieRescue",")" + c.Reported + R"("]]})"))
            << c.Seconds << " s at scale " << c.TimeScale;
        EXPECT_TRUE(LoseShown());
        // The count stops with the loss.
        Seconds(2.0f);
        EXPECT_EQ(std::to_string(Game()->PlayedSeconds()), c.Reported);
    }
}

// These two modes have no finishing flight to wait for, so the fade alone sets the delay. The
// tolerance of 0.05 s is three frames at 60 a second.
TEST_F(GameManagerTest, AWinInABossOrGiantLevelOpensThePopupAtFullBlack) {
    for (GameChildType mode : {GameChildType::Boss, GameChildType::Giant}) {
        Progress().MaxLevelRescue = 1;
        LevelTemplates::Register(Level("Level_1", mode));
        OpenGameScene();
        Frames(1);
        Game()->Win();
        EXPECT_NEAR(SecondsUntilWin(10), FadeOut_UI::FadeTime, 0.05) << GameEnum::ToString(mode);
    }
}

TEST_F(GameManagerTest, AnyOtherWinOpensThePopupThreeSecondsIntoTheFinishingFlight) {
    for (GameChildType mode : {GameChildType::Hostage, GameChildType::Ace, GameChildType::KillAll}) {
        Progress().MaxLevelRescue = 1;
        LevelTemplates::Register(Level("Level_1", mode));
        OpenGameScene();
        // Playing past the first second gives the session a count above zero before the win.
        Seconds(1.2f);
        Game()->Win();
        EXPECT_NEAR(SecondsUntilWin(10), FadeOut_UI::FadeTime + GameManager::WinPopupDelay, 0.05)
            << GameEnum::ToString(mode);
        // The win popup stopped the time count.
        const int played = Game()->PlayedSeconds();
        // The count is in whole seconds, so a wait this long is needed to reveal one that is still
        // running.
        Seconds(2.0f);
        EXPECT_EQ(Game()->PlayedSeconds(), played);
    }
}

TEST_F(GameManagerTest, ALossAfterTheWinPopupOpenedOpensNothing) {
    LevelTemplates::Register(Level("Level_1", GameChildType::Boss));
    OpenGameScene();
    Game()->Win();
    // The returned time is not needed; the call just runs frames until the win has taken the end
    // flag, which the next line insists on.
    SecondsUntilWin(10);
    ASSERT_TRUE(WinOpened());
    ASSERT_NE(PopupWin::Existing(), nullptr);
    EXPECT_TRUE(PopupWin::Existing()->IsShow());
    Game()->Lose();
    // Gives a lose popup that was wrongly requested time to appear before the checks.
    Frames(2);
    EXPECT_TRUE(PopupWin::Existing()->IsShow());
    EXPECT_FALSE(LoseShown());
    EXPECT_FALSE(AnyEvent("Level_Lose_"));
    EXPECT_TRUE(GameManager::IsEndGame);
}

}  // namespace
