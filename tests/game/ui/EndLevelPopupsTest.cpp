/*
 * Checks what the end of a level does to the save record, the offered extras and the next scene,
 * by driving a win and a loss popup whose labels and panels are bare objects wired by hand. A test
 * picks the mode through Level(), adjusts balances or progress if it needs to, calls Show() or the
 * skip reward, then compares the popup's fields with the record that Stored() loads again. Scene
 * changes are read one frame later from the active scene's name, since the menu and loading scenes
 * build nothing here.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/actors/LevelManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/models/GameModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/MissionModels.h"
#include "game/models/VeskSave.h"
#include "game/models/WeaponModels.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/ui/GameManager.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupWin.h"
#include "sdk/EventLog.h"
#include "tests/game/ui/GameSceneTest.h"

using EndLevelRules::WinOffer;
using engine::GameObject;
using GameEnum::GameChildType;
using GameEnum::GameType;

namespace {

// The offer panels start hidden inside a hidden AdsPanel, so a panel found active after Show() was
// opened by the popup and not by the setup.
class EndLevelPopupsTest : public GameSceneTest {
protected:
    void SetUp() override {
        GameSceneTest::SetUp();
        // Empty builders are enough: a load of either scene still changes the active scene's name,
        // which is all these tests look at.
        for (const char* name : {"MenuScene", "LoadingScene"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
        EndOfLevel();
        win = PopupWin::Existing();
        lose = PopupLose::Existing();
        win->TxtMoney = Label(win, "TxtMoney");
        win->TxtTotalMoney = Label(win, "TxtTotalMoney");
        win->TxtTotalEnergy = Label(win, "TxtTotalEnergy");
        win->TxtTotalPhone = Label(win, "TxtTotalPhone");
        // Offer() parents its panels to win->AdsPanel, so this object has to exist before the
        // first Offer() call below.
        win->AdsPanel = GameObject::Create("AdsPanel", win->transform());
        win->AdsPanel->SetActive(false);
        win->AdsPrize = Offer<Ads_Prize>("AdsPrize");
        win->AdsBoss = Offer<Ads_Boss>("AdsBoss");
        win->AdsGun = Offer<Ads_Gun>("AdsGun");
        win->AdsScope = Offer<Ads_Scope>("AdsScope");
        win->AdsGrip = Offer<Ads_Grip>("AdsGrip");
        auto* kills = GameObject::Create("PanelKill_UI")->AddComponent<PanelKill_UI>();
        // These are the 12 in the expected sums, such as 12 + 20 for a Rescue win on map 1 and 12
        // + 180 for a Matrix win.
        for (int i = 0; i < 12; ++i) kills->UpdateKill();
    }

    // Sets the game type before the LevelManager is created, then runs one frame, so the level is
    // in place with both its type and sub-mode before the test shows a popup.
    void Level(GameChildType type, GameType gameType = GameType::Rescue) {
        GameManager::GameType = gameType;
        GameObject::Create("Level")->AddComponent<LevelManager>()->GameChildType = type;
        Frames(1);
    }
    static engine::Text* Label(engine::Component* owner, const char* name) {
        return GameObject::Create(name, owner->transform())->AddComponent<engine::Text>();
    }
    template <class T>
    engine::Ref<T> Offer(const char* name) {
        GameObject* panel = GameObject::Create(name, win->AdsPanel->transform());
        panel->SetActive(false);
        return panel->AddComponent<T>();
    }
    // The scene a pending load leads to (the scenes themselves are empty here).
    static std::string SceneAfterAFrame() {
        Frames(1);
        return engine::SceneManager::ActiveSceneName();
    }
    // Loads the record again before returning it, so expectations are about what was saved. A test
    // that edits VeskConfig directly should show the popup before calling this, as the load could
    // replace a value that is not saved yet.
    static GameData Stored() {
        VeskSave::LoadVeskConfig();
        return GameModels::GetData();
    }

    PopupWin* win = nullptr;
    PopupLose* lose = nullptr;
};

// Map 1 gives a bonus of 20, so 12 kills pay 32. The balance starts at 0, which is why the prize
// label and the total label read the same.
TEST_F(EndLevelPopupsTest, ARescueWinPaysKillsAndTheMapBonusAndAdvancesTheLevel) {
    Level(GameChildType::Hostage);
    win->Show();
    EXPECT_TRUE(GameManager::IsEndGame);
    EXPECT_TRUE(win->IsShow());
    EXPECT_EQ(win->TotalMoney(), 12 + 20);
    EXPECT_EQ(win->TxtMoney->text(), "32");
    EXPECT_EQ(win->TxtTotalMoney->text(), "32");
    EXPECT_TRUE(win->AdsPanel->activeSelf());
    const GameData stored = Stored();
    EXPECT_EQ(stored.Money, 32);
    EXPECT_EQ(stored.MaxLevelRescue, 2);
    EXPECT_EQ(MissionModels::GetData().MapIndex, 2);
    EXPECT_EQ(HelicopterModels::GetData().ProgressIndex, 1) << "one more step toward the next helicopter";

    // dump() without an indent writes no spaces, and the search for the name and value pair below
    // relies on that compact form.
    const std::string events = sdk::EventLog::Current().EventsJson().dump();
    EXPECT_NE(events.find("\"Level_Win_Rescue\""), std::string::npos) << events;
    EXPECT_NE(events.find("[\"LevelWinRescue\",1]"), std::string::npos)
        << "reported before the level moved on";
}

// The first Show() settles the level. The later calls are judged by the record: a second payout
// would make the money 64 and the level 3.
TEST_F(EndLevelPopupsTest, TheFirstEndPopupIsTheOnlyOne) {
    Level(GameChildType::Hostage);
    win->Show();
    lose->Show();
    EXPECT_FALSE(lose->IsShow()) << "a loss after the win opens nothing";
    win->Show();
    EXPECT_EQ(Stored().Money, 32) << "nor does a second win pay twice";
    EXPECT_EQ(Stored().MaxLevelRescue, 2);
}

// The same rule from the other side: once the loss is shown, a win must neither open nor pay, so
// the record keeps its starting values of 0 money and level 1.
TEST_F(EndLevelPopupsTest, ALossFirstKeepsTheWinPopupShut) {
    Level(GameChildType::Hostage);
    lose->Show();
    EXPECT_TRUE(lose->IsShow());
    win->Show();
    EXPECT_FALSE(win->IsShow());
    EXPECT_EQ(Stored().Money, 0);
    EXPECT_EQ(Stored().MaxLevelRescue, 1);
}

TEST_F(EndLevelPopupsTest, EitherPopupBringsNormalTimeBack) {
    auto* time = GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
    Level(GameChildType::Hostage);
    // The slow-down has to be in force before the popup opens, so that the 1.0 read afterwards is
    // a restored value.
    time->SlowMotion(0.1f);
    lose->Show();
    EXPECT_FLOAT_EQ(time->TimeSlow(), 1.0f);
}

// Both balances start at 3, so a charge taken from the wrong one would show. The phone charge
// itself is seen in the Matrix hostage win below, where 1 becomes 0.
TEST_F(EndLevelPopupsTest, AGiantWaveWinCostsOneEnergyAndAMatrixWinOnePhone) {
    GameModels::SetEnergy(3);
    GameModels::SetMatrixPhone(3);
    Level(GameChildType::Giant, GameType::Giant);
    win->Show();
    EXPECT_EQ(win->TotalMoney(), 0) << "no giant list in the scene: 50 x 0";
    EXPECT_EQ(Stored().Energy, 2);
    EXPECT_EQ(Stored().MatrixPhone, 3);
    EXPECT_EQ(Stored().MaxLevelGiant, 2);
    EXPECT_EQ(win->Offer(), WinOffer::PrizeBoxes);
    EXPECT_TRUE(win->AdsPrize->gameObject()->activeSelf());
}

// The prize uses the level as it stood before the win: 12 + 60 x 3 = 192. Advancing first would
// give 12 + 60 x 4 = 252.
TEST_F(EndLevelPopupsTest, AMatrixHostageWinPaysKillsAndSixtyPerLevelBeforeTheWin) {
    GameModels::SetMatrixPhone(1);
    Level(GameChildType::Hostage, GameType::Matrix);
    VeskSave::VeskConfig.GameData->MaxLevelMatrix = 3;
    win->Show();
    EXPECT_EQ(win->TotalMoney(), 12 + 180);
    const GameData stored = Stored();
    EXPECT_EQ(stored.MaxLevelMatrix, 4);
    EXPECT_EQ(stored.MatrixPhone, 0);
    EXPECT_EQ(stored.Money, 192);
}

// Map index 10 brings 100, the mission part is 60 x 0 for mission index 0, and a fixed 60 is
// added, which makes 160. Kills do not count for a boss.
TEST_F(EndLevelPopupsTest, ABossWinOpensTheBossBoxes) {
    Level(GameChildType::Boss);
    VeskSave::VeskConfig.MissionData->MapIndex = 10;
    win->Show();
    EXPECT_EQ(win->TotalMoney(), 100 + 0 + 60);
    EXPECT_EQ(win->Offer(), WinOffer::BossBoxes);
    EXPECT_TRUE(win->AdsBoss->gameObject()->activeSelf());
    EXPECT_FALSE(win->AdsPrize->gameObject()->activeSelf());
}

TEST_F(EndLevelPopupsTest, AGiantTypeHostageWaveKeepsItsEmptyPrizeAndLabel) {
    Level(GameChildType::Hostage, GameType::Giant);
    // The dash is a marker: a Giant wave of a hostage level has no prize at all, so Show() must
    // leave the label alone and not write "0".
    win->TxtMoney->SetText("-");
    win->Show();
    EXPECT_EQ(win->TotalMoney(), 0);
    EXPECT_EQ(win->TxtMoney->text(), "-");
    EXPECT_EQ(win->Offer(), WinOffer::None);
}

TEST_F(EndLevelPopupsTest, SkippingALevelAdvancesAndChargesButPaysNothing) {
    Level(GameChildType::Hostage, GameType::Giant);
    GameModels::SetEnergy(2);
    // The other request's id goes first, while the level is still 1, so accepting it by mistake
    // would show as a 2.
    PopupLose::OnSkipReward(AdsRewardID::OpenPrize);
    EXPECT_EQ(Stored().MaxLevelGiant, 1) << "a reward for another request is ignored";
    PopupLose::OnSkipReward(AdsRewardID::SkipLevel);
    const GameData stored = Stored();
    EXPECT_EQ(stored.MaxLevelGiant, 2);
    EXPECT_EQ(stored.Energy, 1);
    EXPECT_EQ(stored.Money, 0);
    EXPECT_EQ(SceneAfterAFrame(), "MenuScene");
}

// Next leaves only once the prize is paid and the level advanced; pressed earlier (the driver or a
// bot can call it while the helicopter claim still covers the popup) it would lose both.
TEST_F(EndLevelPopupsTest, NextGoesToTheMenuOnlyOnceTheLevelIsAdvanced) {
    Level(GameChildType::Hostage);
    const std::string game = engine::SceneManager::ActiveSceneName();
    win->OnClickNext();
    EXPECT_EQ(SceneAfterAFrame(), game) << "nothing won yet";
    win->Show();
    EXPECT_EQ(Stored().MaxLevelRescue, 2);
    win->OnClickNext();
    EXPECT_EQ(SceneAfterAFrame(), "MenuScene");
}

// Replay is pressed without Show(), so leaving this way does not depend on the loss having been
// opened first.
TEST_F(EndLevelPopupsTest, ReplayGoesThroughTheLoadingScene) {
    Level(GameChildType::Hostage);
    lose->OnClickReplay();
    EXPECT_EQ(SceneAfterAFrame(), "LoadingScene");
}

TEST_F(EndLevelPopupsTest, SkippingARescueHostageLevelOnMapOneOpensTheMissionsGuns) {
    Level(GameChildType::Hostage);
    const auto guns = WeaponModels::GetGunByMissionIndexList();
    // An empty list would let the loop below pass without checking a single gun.
    ASSERT_FALSE(guns.empty()) << "the first mission offers guns";
    PopupLose::OnSkipReward(AdsRewardID::SkipLevel);
    for (const auto& gun : guns) EXPECT_TRUE(WeaponModels::IsOpen(gun.Id)) << "gun " << gun.Id;
    EXPECT_EQ(Stored().MaxLevelRescue, 2);
}

}  // namespace
