// The menu's small panels (level, levels left, notification dots) and the fire hint of the first
// levels.
#include <gtest/gtest.h>

#include <string>

#include "game/models/GameModels.h"
#include "game/models/WeaponModels.h"
#include "game/player/OutsideCalls.h"
#include "game/ui/Notify_UI.h"
#include "game/ui/Tutorial_UI.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

class MenuPanelsTest : public MenuSceneTest {
protected:
    // Goes up only: a level at or below the present one changes nothing. The loop in the fire hint
    // test therefore takes 2 before 3.
    static void ReachLevel(int level) {
        while (GameModels::GetData().MaxLevelRescue < level)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
};

// One row of the progress table: the Rescue level to reach and what the two map buttons must then
// show. A "left" text is compared only if its flag is true, so a row with the panel hidden can
// leave it blank.
struct ProgressCase {
    const char* name;
    int level;
    bool giantLeftShown;
    const char* giantLeft;
    bool matrixLeftShown;
    const char* matrixLeft;
    bool giantDot;
    bool matrixDot;
};

// Adds GetParam() to the fixture while keeping its helpers, which lets the plain tests and the
// table share them.
class MenuProgressPanelsTest : public MenuPanelsTest, public testing::WithParamInterface<ProgressCase> {};

TEST_P(MenuProgressPanelsTest, LevelsLeftAndDotsFollowTheRescueProgress) {
    const ProgressCase& c = GetParam();
    ReachLevel(c.level);
    OpenMenu();
    EXPECT_EQ(TextOf("Canvas/PanelLevel_UI"), "LEVEL " + std::to_string(c.level));
    EXPECT_EQ(Active("Canvas/ButtonGiant/LevelLeft/Panel"), c.giantLeftShown);
    EXPECT_EQ(Active("Canvas/ButtonMatrix/LevelLeft/Panel"), c.matrixLeftShown);
    if (c.giantLeftShown) {
        EXPECT_EQ(TextOf("Canvas/ButtonGiant/LevelLeft/Panel/TxtLevel"), c.giantLeft);
    }
    if (c.matrixLeftShown) {
        EXPECT_EQ(TextOf("Canvas/ButtonMatrix/LevelLeft/Panel/TxtLevel"), c.matrixLeft);
    }
    EXPECT_EQ(Active("Canvas/ButtonGiant/Notify_UI/Icon"), c.giantDot);
    EXPECT_EQ(Active("Canvas/ButtonMatrix/Notify_UI/Icon"), c.matrixDot);
}

// The maps open at 11 and 21, and the label counts the distance: at level 1 that is 11 - 1 = 10
// and 21 - 1 = 20, at level 11 it is 21 - 11 = 10 for Matrix. Once a map opens, its label goes and
// its dot comes on. The last argument names each case, so the names must be unique and made of
// characters a test name allows.
INSTANTIATE_TEST_SUITE_P(
    Progress, MenuProgressPanelsTest,
    testing::Values(ProgressCase{"First", 1, true, "10 levels left", true, "20 levels left", false, false},
                    ProgressCase{"GiantOpens", 11, false, "", true, "10 levels left", true, false},
                    ProgressCase{"MatrixOpens", 21, false, "", false, "", true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuPanelsTest, TheGunDotShowsWhileAnOpenGunIsNotOwnedAndWavesDoneClearTheirDot) {
    // A copy of the record, so the edits below reach IsShown without touching the store. The Gun
    // answer changes after WeaponModels::Open though this copy does not, so it rests on the weapon
    // record as well.
    GameData data = GameModels::GetData();
    EXPECT_FALSE(Notify_UI::IsShown(GameEnum::NotifyType::Gun, data));
    WeaponModels::Open(2);
    EXPECT_TRUE(Notify_UI::IsShown(GameEnum::NotifyType::Gun, data));
    // Rescue 30 is past both thresholds, which leaves the wave counters to decide. Giant at 11 has
    // its ten waves won and loses the dot, while Matrix at 10 still has one to play.
    data.MaxLevelRescue = 30;
    data.MaxLevelGiant = 11;
    data.MaxLevelMatrix = 10;
    EXPECT_FALSE(Notify_UI::IsShown(GameEnum::NotifyType::Giant, data));
    EXPECT_TRUE(Notify_UI::IsShown(GameEnum::NotifyType::Matrix, data));
}

TEST_F(MenuPanelsTest, TheFireHintShowsInTheFirstTwoLevelsWhateverTheTypeUntilTheFirstTouch) {
    for (int level : {2, 3}) {
        SCOPED_TRACE(level);
        ReachLevel(level);
        // Set to Matrix on purpose: the hint must go by the Rescue level whatever type is about to
        // be played.
        GameManager::GameType = GameEnum::GameType::Matrix;
        engine::SceneManager::LoadSceneNow("MenuScene");  // a fresh scene for the hint alone
        auto* hint = engine::GameObject::Create("Tutorial_UI")->AddComponent<Tutorial_UI>();
        hint->Panel = engine::GameObject::Create("Panel", hint->transform());
        // Starts hidden, so finding it active after the first frame proves that the hint itself
        // switched it on. The panel must be assigned before that frame runs.
        hint->Panel->SetActive(false);
        Frames(1);
        EXPECT_EQ(hint->Panel->activeSelf(), level == 2);
        // Stands in for the first touch. At level 3 the panel is hidden already, and the signal
        // must leave it so.
        OutsideCalls::TutorialHide.Invoke();
        EXPECT_FALSE(hint->Panel->activeSelf());
    }
}

}  // namespace
