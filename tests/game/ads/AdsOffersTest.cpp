// The win popup's follow-up offers, built as the game builds them: prize boxes, the coin offers and
// the helicopter claim, over the stand-in ad services.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/ads/AdsBoxSlot.h"
#include "game/models/GameModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/MissionModels.h"
#include "game/models/VeskSave.h"
#include "game/models/WeaponModels.h"
#include "game/templates/PopupTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/ui/GameManager.h"
#include "game/ui/PopupWin.h"
#include "tests/game/ads/AdsTest.h"

namespace {

using GameEnum::GameType;

class AdsOffersTest : public AdsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it configures the ad services that the offers use.
        AdsTest::SetUp();
        engine::GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
        PopupTemplates::BuildEndOfLevelPopups(*canvas->transform());
        // Looks up the popup that the line above has just built, so the order matters.
        win = PopupWin::Existing();
        // The popup's body, open without its tween.
        win->PopupBase->PanelMain->gameObject()->SetActive(true);
        Frames(1);
    }
    // Opens the prize boxes directly, without playing through the win sequence. Set
    // GameManager::GameType before the call, because the slots already hold their amounts when it
    // returns.
    Ads_Prize* OpenPrizes() {
        win->AdsPanel->SetActive(true);
        win->OpenOffer(EndLevelRules::WinOffer::PrizeBoxes);
        return win->AdsPrize.Get();
    }
    static AdsBoxSlot* Slot(Ads_Prize* prize, size_t i) { return prize->PrizeSlots.at(i).Get(); }
    // Loads the save again before each read, so the checks cover what was stored and not only what
    // is held in memory.
    static GameData Stored() {
        VeskSave::LoadVeskConfig();
        return GameModels::GetData();
    }
    bool ExitShown() const { return win->ButtonExit->activeSelf(); }

    PopupWin* win = nullptr;
};

// Min and Max are both reachable prizes, and each prize has to be a multiple of Step.
struct DrawCase {
    const char* Name;
    bool Doubled;
    int Min, Max, Step;
};

class PrizeDrawTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(PrizeDrawTest, ABoxDrawsEveryWholePrizeOfItsRangeAndNothingOutside) {
    const DrawCase& c = GetParam();
    // A fixed seed makes the draws the same on every run.
    engine::Random::InitState(7);
    std::set<int> seen;
    // An even draw hits each of the 40 values about 500 times, so a value that is missing points
    // to the range and not to chance.
    for (int i = 0; i < 20000; ++i) seen.insert(AdsBoxSlot::DrawPrize({100, 20}, c.Doubled));
    EXPECT_EQ(*seen.begin(), c.Min);
    EXPECT_EQ(*seen.rbegin(), c.Max);
    // Taken with the smallest value, the largest value and the step, the count fixes the whole
    // set. For {100, 20} that is 80 to 119, and doubled it is 160 to 238 in steps of two: 40
    // values either way.
    EXPECT_EQ(seen.size(), 40u) << "every value of the range, the upper bound excluded";
    for (int v : seen) EXPECT_EQ(v % c.Step, 0) << v;
}

INSTANTIATE_TEST_SUITE_P(Ranges, PrizeDrawTest,
                         ::testing::Values(DrawCase{"Ordinary", false, 80, 119, 1},
                                           DrawCase{"Giant", true, 160, 238, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(AdsOffersTest, BoxesShowPrizesOfTheMissionsRangeAndHoldTheWayOut) {
    // The Giant type doubles the prizes and has to be set before the boxes are opened.
    GameManager::GameType = GameType::Giant;
    Ads_Prize* prize = OpenPrizes();
    const MissionConfig* row = MissionModels::GetCurrentConfig();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(prize->PrizeSlots.size(), 3u);
    for (const auto& slot : prize->PrizeSlots) {
        EXPECT_GE(slot->Money(), 2 * (row->Prizes[0] - row->Prizes[1]));
        EXPECT_LT(slot->Money(), 2 * (row->Prizes[0] + row->Prizes[1]));
        // The drawn prize is doubled, not the bounds of the range. Doubled bounds could also give
        // an odd amount such as 161.
        EXPECT_EQ(slot->Money() % 2, 0);
        EXPECT_EQ(slot->TxtMoney->text(), std::to_string(slot->Money())) << "shown on the closed box";
        EXPECT_TRUE(slot->ButtonFree->activeSelf());
        EXPECT_FALSE(slot->ButtonWatchAds->gameObject()->activeSelf());
    }
    EXPECT_FALSE(ExitShown());
}

TEST_F(AdsOffersTest, TheFreeBoxPaysOnceAndOffersTheOthersForAdvertisements) {
    StartAds();
    Ads_Prize* prize = OpenPrizes();
    AdsBoxSlot* first = Slot(prize, 0);
    const int before = Stored().Money;
    first->OnClickFree();
    // A second click on an opened box must not pay again, which the exact balance below would
    // show.
    first->OnClickFree();
    EXPECT_EQ(Stored().Money, before + first->Money());
    EXPECT_EQ(Stored().BestPrize, first->Money());
    EXPECT_EQ(prize->TxtBestPrize->text(), std::to_string(first->Money()));
    EXPECT_TRUE(first->TickIcon->activeSelf());
    EXPECT_TRUE(first->PanelResult->activeSelf());
    EXPECT_FALSE(first->PanelBox->activeSelf());
    EXPECT_FALSE(first->ButtonWatchAds->gameObject()->activeSelf());
    for (size_t i = 1; i < 3; ++i) EXPECT_TRUE(Slot(prize, i)->ButtonWatchAds->gameObject()->activeSelf());
    // Brackets the delay of the way out: still hidden 2.4 seconds after the box was opened, back
    // by 2.6.
    GameSeconds(2.4);
    EXPECT_FALSE(ExitShown());
    GameSeconds(0.2);
    EXPECT_TRUE(ExitShown());
}

TEST_F(AdsOffersTest, ABoxOpenedByAnAdvertisementReplacesTheBestPrizeEvenWhenSmaller) {
    StartAds();
    Ads_Prize* prize = OpenPrizes();
    Slot(prize, 0)->OnClickFree();
    // Plants a best prize meant to exceed what the second box holds. If the larger value were
    // kept, the million would still be stored at the end.
    GameModels::SetBestPrize(1000000);
    AdsBoxSlot* second = Slot(prize, 1);
    GameSeconds(0.2);  // the watch-ad button finds the video ready
    ASSERT_TRUE(second->ButtonWatchAds->Panel->activeSelf());
    const int before = Stored().Money;
    second->ButtonWatchAds->ClickCallback.Invoke();
    Frames(2);
    // Asking for the advertisement must not open the box by itself; only the reward does.
    EXPECT_FALSE(second->IsOpened()) << "opened before the reward";
    WatchToTheEndAndClose();
    EXPECT_TRUE(second->IsOpened());
    EXPECT_EQ(Stored().Money, before + second->Money());
    EXPECT_EQ(Stored().BestPrize, second->Money());
    // The reward reaches the box that asked for it and leaves its neighbour closed.
    EXPECT_FALSE(Slot(prize, 2)->IsOpened());
}

TEST_F(AdsOffersTest, ASkippedVideoLeavesTheBoxClosed) {
    sdk::AdSimulator::Current().Rewarded = sdk::AdFill::Skip;
    StartAds();
    Ads_Prize* prize = OpenPrizes();
    // The other boxes offer their advertisements only after the free one is opened. The balance is
    // read afterwards, so the free prize does not count as a change.
    Slot(prize, 0)->OnClickFree();
    const int before = Stored().Money;
    Slot(prize, 1)->ButtonWatchAds->ClickCallback.Invoke();
    Seconds(8.0f);
    EXPECT_FALSE(sdk::AdScreen::IsOpen());
    EXPECT_FALSE(Slot(prize, 1)->IsOpened());
    EXPECT_EQ(Stored().Money, before);
}

TEST_F(AdsOffersTest, TheGunOfferMakesItsGunsAvailableAndSellsEachOnceForCoins) {
    // Held by value, so the id of the first gun can still be compared after the purchase below.
    const auto guns = WeaponModels::GetGunByMissionIndexList();
    ASSERT_FALSE(guns.empty()) << "the first mission offers guns";
    // One of them is owned already: it is not offered.
    WeaponModels::Buy(guns.front().Id);
    // Asked for again after the purchase, so the owned gun no longer counts towards the expected
    // number.
    const auto offered = WeaponModels::GetGunByMissionIndexList();
    win->AdsPanel->SetActive(true);
    Ads_Gun* offer = win->AdsGun.Get();
    offer->gameObject()->SetActive(true);
    offer->Show();
    size_t shown = 0;
    for (const auto& slot : offer->GunList)
        if (slot->gameObject()->activeSelf()) {
            ++shown;
            EXPECT_NE(slot->Item().Id, guns.front().Id);
            // Open and bought are separate states: being offered opens a gun in the shop, while
            // owning it still takes the coins.
            EXPECT_TRUE(WeaponModels::IsOpen(slot->Item().Id)) << "available in the shop without buying";
        }
    // The shorter list decides. With five guns and three slots, three are shown; with one gun, the
    // other slots stay hidden.
    EXPECT_EQ(shown, std::min(offered.size(), offer->GunList.size()));
    ASSERT_GT(shown, 0u);

    AdsGunSlot* slot = offer->GunList.front().Get();
    const int price = slot->Item().Money;
    // Relies on the balance at this point being below the price.
    slot->OnClickBuy();
    EXPECT_FALSE(WeaponModels::IsBuy(slot->Item().Id)) << "bought without the coins";
    GameModels::SetMoney(price + 5);
    slot->OnClickBuy();
    // The repeated click must not charge again: price + 5 less one price leaves exactly 5.
    slot->OnClickBuy();
    EXPECT_TRUE(WeaponModels::IsBuy(slot->Item().Id));
    // Buying also equips the gun.
    EXPECT_EQ(WeaponModels::GetData().EquipId, slot->Item().Id);
    EXPECT_EQ(Stored().Money, 5);
    EXPECT_TRUE(slot->Equipped->activeSelf());
    EXPECT_FALSE(slot->ButtonBuy->activeSelf());
}

class HelicopterClaimTest : public AdsOffersTest {
protected:
    Ads_HelicopterClaim* Claim() {
        Ads_HelicopterClaim* claim = win->AdsHelicopterClaim.Get();
        // Uses the second configured helicopter, the same row that id() reads, so the two must be
        // changed together.
        win->ShowClaim(HelicopterModels::ConfigList().at(1));
        return claim;
    }
    int id() const { return HelicopterModels::ConfigList().at(1).Id; }
};

TEST_F(HelicopterClaimTest, DecliningOpensTheHelicopterWithoutOwningItAndPaysTheLevelPrize) {
    Ads_HelicopterClaim* claim = Claim();
    EXPECT_FALSE(claim->ButtonNoThanks->activeSelf());
    // The decline button is held back at first and has to be there by 3.05 seconds.
    GameSeconds(3.05);
    ASSERT_TRUE(claim->ButtonNoThanks->activeSelf());
    claim->OnClickNoThanks();
    // The second click comes after the claim has been answered, so it must neither pay nor advance
    // the level again.
    claim->OnClickNoThanks();
    EXPECT_TRUE(HelicopterModels::IsOpen(id()));
    EXPECT_FALSE(HelicopterModels::IsBuy(id()));
    EXPECT_FALSE(claim->gameObject()->activeSelf());
    // Comparing with the bare total works only because the balance starts at zero; a second
    // payment would double it.
    EXPECT_EQ(Stored().Money, win->TotalMoney()) << "the level prize, once";
    EXPECT_EQ(Stored().MaxLevelRescue, 2);
}

TEST_F(HelicopterClaimTest, AWatchedAdvertisementClaimsItOnceAndThenPaysTheLevelPrize) {
    StartAds();
    Ads_HelicopterClaim* claim = Claim();
    // Gives the button time to notice the loaded video before it is clicked.
    GameSeconds(0.2);
    claim->ButtonWatchAds->ClickCallback.Invoke();
    WatchToTheEndAndClose();
    EXPECT_TRUE(HelicopterModels::IsBuy(id()));
    EXPECT_TRUE(claim->Equipped->gameObject()->activeSelf());
    // A decline arriving after the claim changes nothing.
    claim->OnClickNoThanks();
    // The claim stays up for a moment to show the equipped mark, then closes by itself and the
    // popup goes on to pay the level prize.
    GameSeconds(0.4);
    EXPECT_FALSE(claim->gameObject()->activeSelf());
    EXPECT_EQ(Stored().MaxLevelRescue, 2) << "the popup went on once";
    EXPECT_EQ(Stored().Money, win->TotalMoney());
}

}  // namespace
