// The settings drop-down, the sound switch's music and the rating request in the menu.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Time.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/sound/SoundManager.h"
#include "game/ui/PopupSetting.h"
#include "tests/game/scenes/MenuSceneTest.h"

namespace {

using nlohmann::json;

class MenuSettingsTest : public MenuSceneTest {
protected:
    // Levels are climbed one call at a time, so a test can stop below RateLevel, look, and climb
    // on from there.
    static void ReachLevel(int level) {
        while (GameModels::GetData().MaxLevelRescue < level)
            GameModels::SetMaxLevel(GameEnum::GameType::Rescue);
    }
};

TEST_F(MenuSettingsTest, TheGearOpensTheDropDownAndAgainClosesItHidingTheSwitchesAtOnce) {
    OpenMenu();
    auto* panel = PopupSetting::Existing();
    ASSERT_NE(panel, nullptr);
    Tap("Canvas/PopupSetting/ButtonSetting");
    EXPECT_EQ(Get("PopupSetting", "_isShow"), json(true));
    EXPECT_FALSE(Active("Canvas/PopupSetting/Setting")) << "the switches wait for the panel to grow";
    // A quarter of a second at 60 frames a second, enough for the panel to grow and then reveal
    // its switches.
    Frames(15);
    EXPECT_TRUE(Active("Canvas/PopupSetting/Setting"));
    EXPECT_EQ(panel->Content->sizeDelta(), PopupSetting::OpenSize);
    // The gear has made half a turn. The angle is a float read back from a rotation, hence the
    // tolerance.
    EXPECT_NEAR(panel->SettingImg->localEulerAngles().z, 180, 0.5f);

    Tap("Canvas/PopupSetting/ButtonSetting");
    EXPECT_EQ(Get("PopupSetting", "_isShow"), json(false));
    // Checked on the frame of the tap itself: the switches go first, and the panel reaches its
    // closed size later.
    EXPECT_FALSE(Active("Canvas/PopupSetting/Setting"));
    Frames(15);
    EXPECT_EQ(panel->Content->sizeDelta(), PopupSetting::ClosedSize);

    // Folded before it finished opening, the panel keeps its switches hidden; closed from
    // elsewhere, the next press opens it.
    Tap("Canvas/PopupSetting/ButtonSetting");
    // Three frames fall well short of the opening time, so Hide interrupts the growth. The 20
    // frames after it outlast the time the switches would have needed to appear.
    Frames(3);
    Call("PopupSetting", "Hide");
    Frames(20);
    EXPECT_FALSE(Active("Canvas/PopupSetting/Setting"));
    // Hide must have cleared _isShow as well, otherwise this press would count as a closing one.
    Tap("Canvas/PopupSetting/ButtonSetting");
    EXPECT_EQ(Get("PopupSetting", "_isShow"), json(true));
}

TEST_F(MenuSettingsTest, SoundOffStopsTheMenuMusicAndSoundOnPlaysItAgain) {
    OpenMenu();
    SoundManager* sound = SoundManager::Instance();
    ASSERT_NE(sound, nullptr);
    // Without music playing at the start, the silence checked below would prove nothing.
    ASSERT_TRUE(sound->IsMusicPlay("mfx_menu"));
    Tap("Canvas/PopupSetting/ButtonSetting");
    // The sound button is inactive until the drop-down has opened, so the tap has to wait for it.
    Frames(15);
    Tap("Canvas/PopupSetting/Setting/ButtonSound");
    EXPECT_FALSE(SoundManager::IsSoundOn());
    // One button governs both switches: sound off takes the music flag with it.
    EXPECT_FALSE(SoundManager::IsMusicOn());
    EXPECT_FALSE(sound->IsMusicPlay("mfx_menu"));
    Tap("Canvas/PopupSetting/Setting/ButtonSound");
    EXPECT_TRUE(SoundManager::IsSoundOn());
    EXPECT_TRUE(sound->IsMusicPlay("mfx_menu"));
}

TEST_F(MenuSettingsTest, TheRatingOpensAtItsLevelOnlyAndNeverAfterAStar) {
    ReachLevel(7);
    OpenMenu();
    EXPECT_EQ(Get("PopupRate", "IsShow"), json(false)) << "not before its level";
    // The same record climbs on to the rating level. The popup is decided when the menu opens, so
    // the menu is opened again.
    ReachLevel(Constants::RateLevel);
    OpenMenu();
    ASSERT_EQ(Get("PopupRate", "IsShow"), json(true));
    EXPECT_FALSE(Active("Canvas/ButtonPlay"));
    Frames(20);
    Tap("Canvas/PopupRate/PanelMain/Stars/ButtonStar_3");
    EXPECT_TRUE(GameSave::IsRate());
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(Active("Canvas/PopupRate/PanelMain/Stars/ButtonStar_" + std::to_string(star) + "/Star"),
                  star <= 3);
    EXPECT_TRUE(Active("Canvas/PopupRate/PanelMain/PanelThank"));
    EXPECT_TRUE(engine::Application::LastOpenedURL().empty()) << "three stars open no store";
    // Brackets the one-second delay: with the frame Tap ran, the popup is still up after 51 frames
    // and gone after 66, around the 60 that make a second.
    Frames(50);
    EXPECT_EQ(Get("PopupRate", "IsShow"), json(true));
    Frames(15);
    EXPECT_EQ(Get("PopupRate", "IsShow"), json(false)) << "it closes a second after the star";
    EXPECT_TRUE(Active("Canvas/ButtonPlay"));
    // Progress still stands at the rating level, so it is the stored rating that keeps the popup
    // shut.
    OpenMenu();
    EXPECT_EQ(Get("PopupRate", "IsShow"), json(false)) << "never again after a rating";
}

TEST_F(MenuSettingsTest, FiveStarsOpenTheStorePageOfTheBuildSettings) {
    ReachLevel(Constants::RateLevel);
    OpenMenu();
    // The array is the argument list, here the single star number 5.
    Call("PopupRate", "OnClickStar", json::array({5}));
    EXPECT_EQ(engine::Application::LastOpenedURL(), Constants::GameUrl());
}

}  // namespace
