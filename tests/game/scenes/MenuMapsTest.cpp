// The Rescue, Giant and Matrix maps in the menu as the game builds it.
#include <gtest/gtest.h>

#include <string>

#include "game/flow/EnviromentManager.h"
#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "game/ui/LevelSlot.h"
#include "game/ui/PopupMap.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

using nlohmann::json;

const std::string Map = "Canvas/PopupMap/PanelMain/";
const std::string Giant = "Canvas/PopupGiantMap/PanelMain/";
const std::string Matrix = "Canvas/PopupMatrixMap/PanelMain/";

class MenuMapsTest : public MenuSceneTest {
protected:
    // Raises the stored Rescue progress call by call, because SetMaxLevel takes a game type and no
    // number. A level already reached leaves the record alone, so within one test the levels asked
    // for must rise. The loop ends only if each call really moves MaxLevelRescue.
    static void ReachLevel(int level) {
        while (GameModels::GetData().MaxLevelRescue < level)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
    // Does for the wave maps what ReachLevel does for Rescue. A type other than Giant is measured
    // by the Matrix counter, so pass Giant or Matrix: with another type the loop would raise one
    // counter and wait on a different one.
    static void ReachWave(GameEnum::GameType type, int wave) {
        auto progress = [type] {
            return type == GameEnum::GameType::Giant ? GameModels::GetData().MaxLevelGiant
                                                     : GameModels::GetData().MaxLevelMatrix;
        };
        while (progress() < wave) GameModels::SetMaxLevel(type);
    }
    // Reads the environment in force by its name. Existing() is dereferenced unchecked, so a menu
    // must have been opened first.
    static std::string Look() {
        return std::string(GameEnum::ToString(EnviromentManager::Existing()->Current()));
    }
};

TEST_F(MenuMapsTest, TheRescueMapTicksWonLevelsPulsesTheNextAndMarksTheBossFight) {
    ReachLevel(4);
    // The title, description and boss expected below belong to mission index 0, so the test stops
    // here if level 4 falls in another mission. "MISSION 1" is that index plus one.
    ASSERT_EQ(MissionModels::GetData().MissionIndex, 0);
    ASSERT_EQ(MissionModels::GetData().MapIndex, 4);
    OpenMenu();
    Tap("Canvas/BottomMenuUI/ButtonMap");
    Frames(30);
    ASSERT_EQ(Get("PopupMap", "IsShow"), json(true));
    EXPECT_EQ(TextOf(Map + "TxtMission"), "MISSION 1");
    EXPECT_EQ(TextOf(Map + "TxtDescription"), MissionModels::MissionList()[0].Description);
    EXPECT_TRUE(Active(Map + "Bosses/Boss_0"));
    EXPECT_FALSE(Active(Map + "Bosses/Boss_1"));
    for (int level = 1; level <= 10; ++level) {
        const std::string slot = Map + "Levels/LevelSlot_" + std::to_string(level);
        // With progress at 4, slots 1 to 3 are ticked as won, slot 4 pulses without a tick, 5 to 9
        // show neither, and 10 carries its mark unwon because it is the boss fight.
        EXPECT_EQ(Active(slot + "/Mark"), level < 4 || level == 10) << level;
        EXPECT_EQ(Find(slot)->GetComponent<LevelSlot>()->IsPulsing(), level == 4) << level;
        EXPECT_EQ(Find(slot)->GetComponent<LevelSlot>()->Level(), level);
    }
    // Reopened, the pulse is replayed, not stacked.
    Tap(Map + "ButtonClose");
    // The bottom button is out of reach until the popup has finished closing, and the second tap
    // needs it active.
    Frames(40);
    EXPECT_TRUE(Active("Canvas/BottomMenuUI/ButtonMap"));
    Tap("Canvas/BottomMenuUI/ButtonMap");
    EXPECT_TRUE(Find(Map + "Levels/LevelSlot_4")->GetComponent<LevelSlot>()->IsPulsing());
    Frames(30);
    Tap(Map + "ButtonPlay");
    EXPECT_EQ(Get("GameManager", "GameType"), json("Rescue"));
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(MenuMapsTest, TheGiantMapIsLockedUpToRescueLevelTenAndOpensAtEleven) {
    // Both sides of the threshold run on one record: progress climbs from 10 to 11, and OpenMenu
    // reloads the scene so that the popup is judged anew. The order 10, 11 matters because
    // ReachLevel cannot go back.
    for (int level : {10, 11}) {
        SCOPED_TRACE(level);
        ReachLevel(level);
        OpenMenu();
        Tap("Canvas/ButtonGiant");
        EXPECT_EQ(Active(Giant + "PanelRequire"), level == 10);
        EXPECT_EQ(Active(Giant + "PanelLevel"), level == 11);
        EXPECT_EQ(Active(Giant + "ButtonPlay"), level == 11);
    }
    // The loop leaves the map open at level 11 with no Giant wave won, hence wave 1 of 10 and no
    // mark on the first slot.
    EXPECT_EQ(TextOf(Giant + "PanelLevel/TxtWave"), "WAVE 1/10");
    EXPECT_FALSE(Active(Giant + "PanelLevel/LevelSlot_1/Mark"));
}

TEST_F(MenuMapsTest, EveryGiantWaveWonHidesPlayAndTheLabelCountsPastTheLast) {
    ReachLevel(11);
    // The counter holds the next wave to play, so 11 means that all ten are won. The label prints
    // it as it stands, giving 11/10.
    ReachWave(GameEnum::GameType::Giant, 11);
    OpenMenu();
    Tap("Canvas/ButtonGiant");
    EXPECT_EQ(TextOf(Giant + "PanelLevel/TxtWave"), "WAVE 11/10");
    EXPECT_FALSE(Active(Giant + "ButtonPlay"));
    EXPECT_TRUE(Active(Giant + "PanelLevel/LevelSlot_10/Mark"));
    // The play button is hidden by now, so the handler is called directly to show that it refuses
    // by itself.
    Call("PopupGiantMap", "OnClickPlay");
    EXPECT_EQ(Scene(), "MenuScene") << "no wave is left to start";
}

TEST_F(MenuMapsTest, PlayWithoutEnergyOrPhonesSaysSoAndTheMapStaysOpen) {
    // Level 21 opens both maps, Giant from 11 and Matrix from 21, which leaves the empty balances
    // as the reason for a refusal.
    ReachLevel(21);
    // These setters add a signed amount to the balance, so passing the negated balance brings it
    // to zero.
    GameModels::SetEnergy(-GameModels::GetData().Energy);
    GameModels::SetMatrixPhone(-GameModels::GetData().MatrixPhone);
    const std::pair<std::string, std::string> cases[] = {{"Giant", "Not enough energy."},
                                                         {"Matrix", "Not enough phone."}};
    for (const auto& [kind, message] : cases) {
        SCOPED_TRACE(kind);
        OpenMenu();
        Tap("Canvas/Button" + kind);
        const std::string body = "Canvas/Popup" + kind + "Map/PanelMain/";
        Frames(30);
        Tap(body + "ButtonPlay");
        EXPECT_EQ(TextOf("Canvas/TooltipUI/Panel/TxtMessage"), message);
        EXPECT_EQ(Get(("Popup" + kind + "Map").c_str(), "IsShow"), json(true));
        EXPECT_EQ(Scene(), "MenuScene");
    }
    // The Matrix case runs last, so its popup is still open here. One phone lifts the balance from
    // 0 to 1, and the button that was just refused now starts the game.
    GameModels::SetMatrixPhone(1);
    Tap(Matrix + "ButtonPlay");
    EXPECT_EQ(Get("GameManager", "GameType"), json("Matrix"));
    EXPECT_EQ(Scene(), "LoadingScene");
}

TEST_F(MenuMapsTest, TheMatrixMapShowsTheMatrixLookWhileOpenEvenLockedAndGivesTheMenuItsLookBack) {
    // One level short of opening, so the requirement panel shows while the look still changes.
    ReachLevel(20);
    OpenMenu();
    ASSERT_EQ(Look(), "Standard");
    Tap("Canvas/ButtonMatrix");
    EXPECT_TRUE(Active(Matrix + "PanelRequire"));
    EXPECT_EQ(Look(), "Matrix");
    Frames(30);
    Tap(Matrix + "ButtonClose");
    EXPECT_EQ(Look(), "Standard");
}

}  // namespace
