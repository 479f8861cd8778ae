// The ad manager over the stand-in mediation service: rewards paid once and only when earned, the
// interstitial standing in for a rewarded video, the showing flag, load retries and the reports.
#include <gtest/gtest.h>

#include <vector>

#include "game/ads/AdsRewardID.h"
#include "tests/game/ads/AdsTest.h"

namespace {

using sdk::AdFill;

class AdsManagerTest : public AdsTest {
protected:
    // Reward ids in the order they were paid. Comparing the whole vector catches a missing
    // payment, a double one and a wrong id in a single check.
    std::vector<int> paid;
    // The callback writes into the fixture through `this`, so it may only be called while the test
    // object lives.
    std::function<void(int)> Pay() {
        return [this](int id) { paid.push_back(id); };
    }
};

TEST_F(AdsManagerTest, ARewardedVideoPaysOnlyAfterItsRewardNotification) {
    AdsManager* ads = StartAds();
    ASSERT_TRUE(ads->IsVideoAvailable());
    ads->ShowRewardVideo(AdsRewardID::X3Money, Pay());
    EXPECT_TRUE(paid.empty());
    Frames(2);
    EXPECT_TRUE(sdk::AdScreen::IsOpen());
    EXPECT_TRUE(ads->IsInterShowing());
    // Stops short of the view time. The half second of margin also covers the two frames that have
    // already run.
    Seconds(static_cast<float>(sdk::AdSimulator::Current().RewardedSeconds) - 0.5f);
    EXPECT_TRUE(paid.empty()) << "paid before the view time was over";
    WatchToTheEndAndClose();
    EXPECT_EQ(paid, std::vector<int>{AdsRewardID::X3Money});
    EXPECT_FALSE(sdk::AdScreen::IsOpen());

    EXPECT_EQ(Count("i_reward"), 1);
    const sdk::Event* watch = Last("WatchAds");
    // Last returns null for a name that was never logged, so this has to stop the test before the
    // parameters are read.
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->Params, (std::vector<sdk::EventParameter>{{"AdsSuccess", 5LL}}));
    EXPECT_EQ(Count("af_rewarded_ad_eligible"), 1);
    EXPECT_EQ(Count("af_rewarded_ad_displayed"), 1);
    const sdk::Event* eligible = Last("af_rewarded_ad_eligible");
    EXPECT_EQ(eligible->Params, (std::vector<sdk::EventParameter>{{"af_currency", std::string("USD")}}));
    // A fresh video is loaded after the close.
    Seconds(1.0f);
    // The fixture's load delay is 0.5 seconds, so one second is enough for the replacement to
    // arrive.
    EXPECT_TRUE(ads->IsVideoAvailable());
}

TEST_F(AdsManagerTest, WithOnlyAnInterstitialReadyTheRewardIsPaidAtItsClose) {
    // Set before StartAds, because the manager asks for its units during the second that StartAds
    // runs.
    sdk::AdSimulator::Current().Rewarded = AdFill::NoFill;
    AdsManager* ads = StartAds();
    ASSERT_FALSE(ads->IsVideoAvailable());
    ASSERT_TRUE(ads->IsInterAvailable());
    ads->ShowRewardVideo(AdsRewardID::SkipLevel, Pay());
    Frames(2);
    ASSERT_TRUE(sdk::AdScreen::IsOpen());
    EXPECT_EQ(Count("i_inter"), 1);  // at display
    // Waits for the close button without pressing it, so the next check sees an interstitial
    // watched in full but still open. The 600 frame limit keeps a button that does not appear from
    // hanging the test.
    for (int i = 0; i < 600 && !sdk::AdScreen::CanClose(); ++i) Frames(1);
    EXPECT_TRUE(paid.empty()) << "an interstitial pays at its close";
    WatchToTheEndAndClose();
    EXPECT_EQ(paid, std::vector<int>{AdsRewardID::SkipLevel});
    EXPECT_EQ(Count("i_inter_reward"), 1);
    EXPECT_EQ(Count("i_inter"), 1) << "the close of a rewarding interstitial reports i_inter_reward only";
    EXPECT_EQ(Count("af_inters_ad_eligible"), 1);
}

TEST_F(AdsManagerTest, AVideoLeftBeforeTheEndPaysNothingAndANewOneLoads) {
    // With Skip the unit still loads and opens, but the screen goes away without a reward and
    // without the test pressing close.
    sdk::AdSimulator::Current().Rewarded = AdFill::Skip;
    AdsManager* ads = StartAds();
    ads->ShowRewardVideo(AdsRewardID::OpenPrize, Pay());
    // The extra second leaves room for the screen to go and for the next video to load, which
    // takes 0.5 seconds.
    Seconds(static_cast<float>(sdk::AdSimulator::Current().RewardedSeconds) + 1.0f);
    EXPECT_FALSE(sdk::AdScreen::IsOpen());
    EXPECT_TRUE(paid.empty());
    EXPECT_EQ(Count("WatchAds"), 0);
    EXPECT_TRUE(ads->IsVideoAvailable());
}

TEST_F(AdsManagerTest, ASecondRewardNotificationOrASecondTapPaysNothingMore) {
    AdsManager* ads = StartAds();
    // Two taps while the advertisement opens ask for one show.
    ads->ShowRewardVideo(AdsRewardID::X3Money, Pay());
    ads->ShowRewardVideo(AdsRewardID::X3Money, Pay());
    Frames(2);
    // The eligible report is made per accepted request, so a count of one shows that the second
    // tap was dropped.
    EXPECT_EQ(Count("af_rewarded_ad_eligible"), 1);
    WatchToTheEndAndClose();
    // The service reporting the same reward again.
    sdk::MediationService::Rewarded().ReceivedReward.Invoke("unit-rewarded", sdk::AdInfo{"unit-rewarded"});
    // The hidden notification is repeated as well, so a second payment would be caught whether it
    // hangs on the reward or on the close.
    sdk::MediationService::Rewarded().Hidden.Invoke("unit-rewarded", sdk::AdInfo{"unit-rewarded"});
    EXPECT_EQ(paid, std::vector<int>{AdsRewardID::X3Money});
    EXPECT_EQ(Count("WatchAds"), 1);
}

TEST_F(AdsManagerTest, ALateRewardAfterItsSceneIsGonePaysNothing) {
    AdsManager* ads = StartAds();
    bool paidIntoGoneScreen = false;
    // A flag local to the test stands for state owned by the lost screen. It outlives the
    // callback, so a wrong call is recorded and does not touch dead memory.
    ads->ShowRewardVideo(AdsRewardID::X3Money, [&](int) { paidIntoGoneScreen = true; });
    Frames(2);
    engine::Destroy(ads->gameObject());
    // Runs past the view time, so the reward is already due when the screen is closed below.
    Seconds(static_cast<float>(sdk::AdSimulator::Current().RewardedSeconds) + 0.5f);
    ASSERT_TRUE(sdk::AdScreen::CanClose()) << "the advertisement outlives the scene behind it";
    sdk::AdScreen::Close();
    Frames(2);
    EXPECT_FALSE(paidIntoGoneScreen);
}

TEST_F(AdsManagerTest, AHeldActionPaysALaterRequestThatPassesNone) {
    AdsManager* ads = StartAds();
    ads->ShowRewardVideo(AdsRewardID::X3Money, Pay());
    WatchToTheEndAndClose();
    Seconds(1.0f);
    // No callback is passed here. The one from the first request is used again but receives the
    // new id, which is why OpenPrize comes second in the list.
    ads->ShowRewardVideo(AdsRewardID::OpenPrize);
    WatchToTheEndAndClose();
    EXPECT_EQ(paid, (std::vector<int>{AdsRewardID::X3Money, AdsRewardID::OpenPrize}));
}

TEST_F(AdsManagerTest, IsInterShowingLastsOneSecondAfterTheClose) {
    AdsManager* ads = StartAds();
    EXPECT_FALSE(ads->IsInterShowing());
    ads->ShowInterNoCapping();
    Frames(2);
    EXPECT_TRUE(ads->IsInterShowing());
    WatchToTheEndAndClose();
    // The two waits bracket the one second limit: 0.9 is still inside it and 0.9 + 0.2 = 1.1 is
    // past it. The helper has already run two frames since the press, and the 0.1 of slack absorbs
    // them.
    GameSeconds(0.9);
    EXPECT_TRUE(ads->IsInterShowing());
    GameSeconds(0.2);
    EXPECT_FALSE(ads->IsInterShowing());
    // A plain interstitial reports i_inter at display and again at its close.
    EXPECT_EQ(Count("i_inter"), 2);
    EXPECT_EQ(Count("i_inter_click"), 1);
}

TEST_F(AdsManagerTest, NeitherReadyShowsNothingAndPaysNothing) {
    sdk::AdSimulator::Current().Rewarded = AdFill::NoFill;
    sdk::AdSimulator::Current().Interstitial = AdFill::NoFill;
    AdsManager* ads = StartAds();
    ads->ShowRewardVideo(AdsRewardID::SkipLevel, Pay());
    Seconds(8.0f);
    EXPECT_FALSE(sdk::AdScreen::IsOpen());
    EXPECT_TRUE(paid.empty());
    // A lower bound, because the number of failures depends on how many retries fit into the wait.
    EXPECT_GE(Count("i_inter_load_error"), 1);
}

TEST_F(AdsManagerTest, AFailedLoadIsRetriedUntilTheNetworkFills) {
    sdk::AdSimulator::Current().Rewarded = AdFill::NoFill;
    sdk::AdSimulator::Current().Interstitial = AdFill::NoFill;
    AdsManager* ads = StartAds();
    GameSeconds(2.0);
    EXPECT_FALSE(ads->IsVideoAvailable());
    // The first failure alone would give one report, so two prove that the manager tried again.
    EXPECT_GE(Count("i_inter_load_error"), 2);
    // Only the simulator changes from here on. Nothing calls the manager, so the units can become
    // available only through its own retries.
    sdk::AdSimulator::Current().Rewarded = AdFill::Fill;
    sdk::AdSimulator::Current().Interstitial = AdFill::Fill;
    GameSeconds(1.0);
    EXPECT_TRUE(ads->IsVideoAvailable());
    EXPECT_TRUE(ads->IsInterAvailable());
    // One report although at least two loads have failed, so this event does not count attempts.
    EXPECT_EQ(Count("af_inters_api_called"), 1);
}

TEST_F(AdsManagerTest, EveryPaidImpressionIsReportedWithItsSixParameters) {
    AdsManager* ads = StartAds();
    // The test never asks for the banner: it must be up by the time StartAds returns.
    ASSERT_TRUE(sdk::MediationService::IsBannerShowing());
    const sdk::Event* banner = Last("ad_impression");
    ASSERT_NE(banner, nullptr);
    // Stops here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(banner->Params.size(), 6u);
    const char* names[] = {"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value", "currency"};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(banner->Params[i].Name, names[i]);
    // The platform and unit names are the strings the fixture passed to Configure.
    EXPECT_EQ(banner->Params[0].Value, sdk::EventValue(std::string("Test Mediation")));
    EXPECT_EQ(banner->Params[2].Value, sdk::EventValue(std::string("unit-banner")));
    EXPECT_EQ(banner->Params[3].Value, sdk::EventValue(std::string("Banner")));
    // Only the type of the revenue is checked for the banner, not its amount.
    EXPECT_TRUE(std::holds_alternative<double>(banner->Params[4].Value));
    EXPECT_EQ(banner->Params[5].Value, sdk::EventValue(std::string("USD")));

    ads->ShowInterNoCapping();
    Frames(2);
    // If the interstitial reported nothing, this would find the banner's event again and the unit
    // name below would not match.
    const sdk::Event* inter = Last("ad_impression");
    EXPECT_EQ(inter->Params[2].Value, sdk::EventValue(std::string("unit-inter")));
    EXPECT_EQ(inter->Params[3].Value, sdk::EventValue(std::string("Interstitial")));
    EXPECT_GT(std::get<double>(inter->Params[4].Value), 0.0);
}

TEST_F(AdsManagerTest, AMalformedServiceKeyKeepsAdvertisingOff) {
    // Replaces the configuration made in SetUp, so it must run before StartAds. The fixture's own
    // key has 86 characters.
    AdsManager::Configure({"short", "unit-rewarded", "unit-inter", "unit-banner", "", ""});
    AdsManager* ads = StartAds();
    Seconds(2.0f);
    EXPECT_FALSE(sdk::MediationService::IsInitialized());
    EXPECT_FALSE(ads->IsVideoAvailable());
    // A request must also be harmless while the service was never started.
    ads->ShowRewardVideo(AdsRewardID::X3Money, Pay());
    Frames(2);
    EXPECT_FALSE(sdk::AdScreen::IsOpen());
}

}  // namespace
