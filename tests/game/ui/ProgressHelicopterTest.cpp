/*
 * Checks the bar that shows progress toward the next helicopter after a win. Show fills the bar,
 * pays the bonus of the level's mode and then either runs the callback, hands the helicopter's row
 * to the claim, or calls back at once if no helicopter is left. The tests set the level's mode and
 * ProgressIndex before Show, then let game time run. Bonuses are read back through a fresh load of
 * the saved config.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelManager.h"
#include "game/ads/Ads_HelicopterClaim.h"
#include "game/models/GameModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/VeskSave.h"
#include "game/ui/PopupWin.h"
#include "game/ui/ProgressHelicopter.h"
#include "tests/game/ui/GameSceneTest.h"

using engine::GameObject;
using GameEnum::GameChildType;

namespace {

class ProgressHelicopterTest : public GameSceneTest {
protected:
    // The percent text and both bonus panels start switched off, so finding one active proves that
    // Show turned it on.
    void SetUp() override {
        GameSceneTest::SetUp();
        bar = GameObject::Create("ProgressHelicopter")->AddComponent<ProgressHelicopter>();
        bar->Progress = GameObject::Create("Progress", bar->transform())->AddComponent<engine::Image>();
        bar->TxtPercent = GameObject::Create("TxtPercent", bar->transform())->AddComponent<engine::Text>();
        bar->TxtPercent->gameObject()->SetActive(false);
        bar->EnergyPanel = GameObject::Create("EnergyPanel", bar->transform());
        bar->EnergyPanel->SetActive(false);
        bar->PhonePanel = GameObject::Create("PhonePanel", bar->transform());
        bar->PhonePanel->SetActive(false);
    }

    void Level(GameChildType type) {
        GameObject::Create("Level_1")->AddComponent<LevelManager>()->GameChildType = type;
        Frames(1);
    }

    // A reference into the live config: tests write progress and owners straight into it, without
    // saving.
    static HelicopterData& Helicopters() { return *VeskSave::VeskConfig.HelicopterData; }
    // Loads the config again before reading, so a bonus that was added in memory but not saved
    // would not be found.
    static GameData Stored() {
        VeskSave::LoadVeskConfig();
        return GameModels::GetData();
    }

    ProgressHelicopter* bar = nullptr;
    int calls = 0;
};

TEST_F(ProgressHelicopterTest, ThreeOfSevenFillsToThreeSeventhsOverTwoSecondsAndWrites43Percent) {
    Level(GameChildType::Hostage);
    // 3 of 7 is 0.4286, which is written as 43%.
    Helicopters().ProgressIndex = 3;
    bar->Show([this] { ++calls; });
    EXPECT_TRUE(bar->TxtPercent->gameObject()->activeSelf());
    EXPECT_EQ(bar->TxtPercent->text(), "43%");
    ASSERT_TRUE(bar->Target());
    EXPECT_EQ(bar->Target()->Id, 1);

    GameSeconds(1.0);
    EXPECT_GT(bar->Progress->fillAmount(), 0.0f);
    EXPECT_LT(bar->Progress->fillAmount(), 3.0f / 7.0f);
    EXPECT_EQ(calls, 0);
    // 2.05 s in all, just past the two-second fill; the further second below shows that the
    // callback does not run again.
    GameSeconds(1.05);
    EXPECT_FLOAT_EQ(bar->Progress->fillAmount(), 3.0f / 7.0f);
    EXPECT_EQ(calls, 1);
    GameSeconds(1.0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar->EnergyPanel->activeSelf()) << "a hostage level pays no bonus";
}

TEST_F(ProgressHelicopterTest, AnAceWinAddsOneEnergyAndAGiantWinOnePhoneEachSavedAtOnce) {
    Level(GameChildType::Ace);
    Helicopters().ProgressIndex = 1;
    // An empty callback is allowed; the bonus does not depend on one.
    bar->Show({});
    EXPECT_TRUE(bar->EnergyPanel->activeSelf());
    EXPECT_FALSE(bar->PhonePanel->activeSelf());
    EXPECT_EQ(Stored().Energy, 1);
    EXPECT_EQ(Stored().MatrixPhone, 0);

    // Show reads the mode at the call, so changing it on the same level is enough. Energy staying
    // at 1 below shows that the second call paid the phone alone.
    LevelManager::Existing()->GameChildType = GameChildType::Giant;
    bar->Show({});
    EXPECT_TRUE(bar->PhonePanel->activeSelf());
    EXPECT_EQ(Stored().Energy, 1);
    EXPECT_EQ(Stored().MatrixPhone, 1);
}

TEST_F(ProgressHelicopterTest, CompleteProgressOpensTheClaimInsteadOfTheCallback) {
    Level(GameChildType::Hostage);
    // Creates the win popup, so it must come before PopupWin::Existing, whose result is used
    // without a null check.
    EndOfLevel();
    PopupWin* popup = PopupWin::Existing();
    popup->ProgressHelicopter = bar;
    popup->AdsHelicopterClaim = GameObject::Create("AdsHelicopterClaim")->AddComponent<Ads_HelicopterClaim>();
    popup->AdsHelicopterClaim->gameObject()->SetActive(false);
    // Seven of seven fills the bar, which sends Show down the claim path.
    Helicopters().ProgressIndex = 7;

    bar->Show([this] { ++calls; }, [popup](const HelicopterConfig& row) { popup->ShowClaim(row); });
    EXPECT_FALSE(bar->TxtPercent->gameObject()->activeSelf());
    // A full bar is done in about one second, half the time of the partly filled one above.
    GameSeconds(1.05);
    EXPECT_FLOAT_EQ(bar->Progress->fillAmount(), 1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
    // The claim waits for the player; declining it opens the helicopter, progress starts again and
    // the popup goes on to its prize.
    ASSERT_TRUE(popup->AdsHelicopterClaim->gameObject()->activeSelf());
    EXPECT_EQ(popup->AdsHelicopterClaim->Row().Id, 1);
    // The prize is not paid while the claim is open; the 20 arrives once it is declined.
    EXPECT_EQ(Stored().Money, 0);
    popup->AdsHelicopterClaim->OnClickNoThanks();
    EXPECT_TRUE(HelicopterModels::IsOpen(1));
    EXPECT_FALSE(HelicopterModels::IsBuy(1));
    // Progress starts again at 1, not 0, and the helicopter is open but still has to be bought.
    EXPECT_EQ(Helicopters().ProgressIndex, 1);
    EXPECT_EQ(Stored().Money, 20);
}

TEST_F(ProgressHelicopterTest, WithNoHelicopterLeftTheCallbackRunsAtOnce) {
    Level(GameChildType::Hostage);
    // Owning every row leaves Show without a target. No frames are run, so the callback must come
    // from inside the call.
    for (const HelicopterConfig& row : HelicopterModels::ConfigList()) Helicopters().Owners.push_back(row.Id);
    bar->Show([this] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bar->Target());
    EXPECT_FALSE(bar->TxtPercent->gameObject()->activeSelf());
}

}  // namespace
