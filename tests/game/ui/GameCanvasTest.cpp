/*
 * Checks that the game's real templates fit together: the helicopter, the HUD, the end-of-level
 * popups and the messages are built as on a game canvas and then used through their controllers.
 * Tests look objects up by path, so the names and nesting the templates produce are part of what
 * is verified. Game time is moved on explicitly where a popup animates before it changes state.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelManager.h"
#include "game/helicopter/HellicopterController.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/templates/HelicopterTemplate.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/PopupTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/ui/Hud.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupPause.h"
#include "game/ui/PopupWin.h"
#include "game/ui/TooltipUI.h"
#include "tests/game/ui/GameSceneTest.h"

using engine::FindObjectByPath;
using engine::GameObject;
using GameEnum::GameChildType;

namespace {

class GameCanvasTest : public GameSceneTest {
protected:
    // The order matters: the HUD builder takes the finished helicopter and links its own panel to
    // it. The level is added last, and one frame runs before a test looks at the result.
    void SetUp() override {
        GameSceneTest::SetUp();
        GameObject* body = GameObject::Create("Helicopter");
        helicopter = HelicopterTemplate::Build(*body);
        GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
        HudTemplate::BuildGameHud(*canvas->transform(), helicopter);
        PopupTemplates::BuildEndOfLevelPopups(*canvas->transform());
        PopupTemplates::BuildMessages(*SceneKit::ScreenCanvas("CanvasTop", 100)->transform());
        GameObject::Create("Level")->AddComponent<LevelManager>()->GameChildType = GameChildType::Hostage;
        Frames(1);
    }
    // Gives "<missing>" when the object or its Text is absent, so a renamed path fails as a
    // readable mismatch and not as a null dereference.
    static std::string TextAt(const char* path) {
        GameObject* g = FindObjectByPath(path);
        return g && g->GetComponent<engine::Text>() ? g->GetComponent<engine::Text>()->text() : "<missing>";
    }

    HellicopterController* helicopter = nullptr;
};

// KissPanel is the one link here that the helicopter template does not make alone; it is set
// because SetUp passes the helicopter to BuildGameHud. The crash effects must start inactive, or
// they would show before any crash.
TEST_F(GameCanvasTest, TheHelicopterTemplateCarriesItsCrashAndSeats) {
    EXPECT_EQ(helicopter->ExplosionDeathList.size(), 3u);
    EXPECT_EQ(helicopter->HostageList.size(), 4u);
    EXPECT_TRUE(helicopter->Follow);
    EXPECT_TRUE(helicopter->TargetPoint);
    EXPECT_TRUE(helicopter->Explosion);
    EXPECT_EQ(helicopter->Health, 100);
    EXPECT_TRUE(helicopter->KissPanel) << "the HUD hands over its finishing panel";
    for (const auto& fx : helicopter->ExplosionDeathList) EXPECT_FALSE(fx->activeSelf());
}

TEST_F(GameCanvasTest, TheHudDrawsItsBalancesAndLevel) {
    EXPECT_EQ(TextAt("Canvas/Hud/TxtLevel"), "LEVEL 1");
    EXPECT_EQ(TextAt("*/TxtKill"), "0");
}

// Follows the popup through its two stages: first the helicopter progress bar with no exit, then
// the paid prize with the exit open. No kills are recorded, so the prize is the map 1 bonus alone:
// 0 + 20.
TEST_F(GameCanvasTest, AWinRunsThroughTheBuiltPopupToItsPrize) {
    PopupWin* win = PopupWin::Existing();
    ASSERT_TRUE(win);
    win->Show();
    EXPECT_TRUE(win->IsShow());
    EXPECT_TRUE(FindObjectByPath("Canvas/PopupWin/PanelMain")->activeSelf());
    EXPECT_TRUE(FindObjectByPath("*/ProgressHelicopter")->activeSelf());
    EXPECT_EQ(TextAt("*/TxtPercent"), "14%");
    // activeInHierarchy also counts hidden parents, so this holds whether the button itself or a
    // panel around it is switched off.
    EXPECT_FALSE(win->ButtonExit->activeInHierarchy()) << "no way out before the prize is paid";
    // Long enough for the progress stage to end. The checks after this line fail if that stage is
    // made longer than 2.2 seconds.
    GameSeconds(2.2);
    EXPECT_FALSE(FindObjectByPath("*/ProgressHelicopter")->activeSelf()) << "the bar gives way to the prize";
    EXPECT_TRUE(win->ButtonExit->activeInHierarchy());
    EXPECT_EQ(TextAt("Canvas/PopupWin/PanelMain/TxtMoney"), "20");
    EXPECT_EQ(TextAt("*/TxtTotalMoney"), "20");
    EXPECT_TRUE(FindObjectByPath("*/AdsGun")->activeSelf()) << "map 1 of a mission with guns offers them";
    EXPECT_EQ(GameModels::GetData().Money, 20);
    GameSeconds(2.0);  // the coin icons land without trouble
    EXPECT_FALSE(FindObjectByPath("*/EffectCoinUI/Panel/Icon_9")->activeSelf());
}

TEST_F(GameCanvasTest, PauseAndTheMessagesAreWired) {
    // The aim side is stored before the popup opens, because Show() is what brings the two icons
    // in line with the setting.
    GameSave::AimLeft();
    PopupPause::Existing()->Show();
    EXPECT_TRUE(FindObjectByPath("Canvas/PopupPause/PanelMain")->activeSelf());
    const SettingAim_UI* aim = PopupPause::Existing()->Aim.Get();
    // Stops the test here if the popup has no aim panel, as the next lines dereference it.
    ASSERT_TRUE(aim);
    EXPECT_EQ(aim->LeftAim->sprite(), aim->AimChooseSprite) << "opening shows the stored aim side";
    EXPECT_EQ(aim->RightAim->sprite(), aim->AimNotChooseSprite);
    PopupPause::Existing()->Hide();
    EXPECT_FALSE(FindObjectByPath("Canvas/PopupPause/PanelMain")->activeSelf());

    TooltipUI::Existing()->Show("Hostage Dead");
    EXPECT_TRUE(FindObjectByPath("CanvasTop/TooltipUI/Panel")->activeSelf());
    EXPECT_EQ(TextAt("CanvasTop/TooltipUI/Panel/TxtMessage"), "Hostage Dead");
    // The word "Yes" is not passed in, so the label checked below comes from the popup itself.
    PopupConfirm::Existing()->Show("Quit", "Leave the level?", {}, {});
    EXPECT_TRUE(FindObjectByPath("CanvasTop/PopupConfirm/PanelMain")->activeSelf());
    EXPECT_EQ(TextAt("*/ButtonYes/Text"), "Yes");
}

// Sends the application's pause and resume messages by hand. A pause opens the popup and, once it
// is open, stops time; a resume changes nothing, and only Hide() sets time running again.
TEST_F(GameCanvasTest, LeavingTheGameMidLevelPausesItButNotAnEndedLevel) {
    PopupPause* pause = PopupPause::Existing();
    engine::World::BroadcastApplicationPause(true);
    EXPECT_TRUE(pause->IsShow());
    Frames(60);  // the freeze comes once the popup has opened
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    engine::World::BroadcastApplicationPause(false);
    EXPECT_TRUE(pause->IsShow()) << "coming back leaves the choice to the player";
    pause->Hide();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The popup was hidden above, so finding it closed after the next pause shows that an ended
    // level ignores the message.
    GameManager::IsEndGame = true;
    engine::World::BroadcastApplicationPause(true);
    EXPECT_FALSE(pause->IsShow());
    // Pairs the second pause with a resume, so the test does not end with the application still
    // told to be paused.
    engine::World::BroadcastApplicationPause(false);
}

}  // namespace
