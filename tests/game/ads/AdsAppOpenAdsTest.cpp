// The app-open advertisement: at start-up from the second launch on, on returns from the
// background outside its cooling-off, never over another advertisement or with a stale one.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsAppOpenAds.h"
#include "game/services/RemoteConfigExecute.h"
#include "tests/game/ads/AdsTest.h"

namespace {

// Simulates launches and returns from the background and checks when an app-open advertisement
// reaches the screen. The launch count lives in the preferences, so destroying the behaviour and
// calling Launch again acts as a second start of the game. ReturnFromBackground then asks for an
// advertisement, and Showing tells whether one is open. The tests vary one condition at a time:
// cooling-off, another advertisement, age, remote status or fill.
class AdsAppOpenAdsTest : public AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // Status 1 lets the advertisement show; the last test stores 2 and expects none.
        engine::PlayerPrefs::SetInt(RemoteConfigExecute::StatusKey, 1);
    }
    void TearDown() override {
        // The clock is static and one test replaces it, so the real one is put back before the
        // next test runs.
        AdsAppOpenAds::UtcNow = [] { return AdsAppOpenAds::Clock::now(); };
        AdsTest::TearDown();
    }

    // A launch of the game: the behaviour starts and its advertisement has time to load.
    static AdsAppOpenAds* Launch(int cappingTime = 30) {
        auto* open = engine::GameObject::Create("AdsAppOpenAds")->AddComponent<AdsAppOpenAds>();
        open->CappingTime = cappingTime;
        // Waits 0.2 s past the load delay, so a filled advertisement is ready when Launch returns.
        Seconds(static_cast<float>(LoadDelay) + 0.2f);
        return open;
    }
    static int Starts() { return engine::PlayerPrefs::GetInt(AdsAppOpenAds::CounterKey); }
    static void ReturnFromBackground() {
        engine::World::BroadcastApplicationPause(true);
        engine::World::BroadcastApplicationPause(false);
        Seconds(0.3f);
    }
    // True for whichever advertisement is open, an interstitial included.
    static bool Showing() { return sdk::AdScreen::IsOpen(); }
};

TEST_F(AdsAppOpenAdsTest, TheFirstLaunchShowsNoneAndTheSecondShowsOneWhenLoaded) {
    AdsAppOpenAds* first = Launch();
    EXPECT_EQ(Starts(), 1);
    EXPECT_TRUE(first->IsAdAvailable());
    EXPECT_FALSE(Showing());
    // The first behaviour is removed before the second launch, while the stored count stays and
    // goes from 1 to 2.
    engine::Destroy(first->gameObject());
    Frames(1);

    AdsAppOpenAds* second = Launch();
    EXPECT_EQ(Starts(), 2);
    ASSERT_TRUE(Showing());
    EXPECT_TRUE(second->isShowingAd);
    WatchToTheEndAndClose();
    EXPECT_FALSE(second->isShowingAd);
    Seconds(static_cast<float>(LoadDelay) + 0.1f);
    EXPECT_TRUE(second->IsAdAvailable()) << "the next one is loaded after the close";
    // The start-up advertisement starts no cooling-off: a return shows the next one.
    ReturnFromBackground();
    EXPECT_TRUE(Showing());
}

TEST_F(AdsAppOpenAdsTest, AReturnWithinTheCoolingOffShowsNothing) {
    AdsAppOpenAds* open = Launch(30);
    ReturnFromBackground();
    ASSERT_TRUE(Showing());
    WatchToTheEndAndClose();
    Seconds(static_cast<float>(LoadDelay) + 0.1f);
    // Rules out a missing advertisement as the reason for the refusal that follows, leaving the
    // cooling-off.
    ASSERT_TRUE(open->IsAdAvailable());
    ReturnFromBackground();
    EXPECT_FALSE(Showing());
    GameSeconds(30.0);
    ReturnFromBackground();
    EXPECT_TRUE(Showing());
}

TEST_F(AdsAppOpenAdsTest, AReturnWhileAnInterstitialShowsOrWithinASecondOfItsCloseShowsNothing) {
    AdsManager* ads = StartAds();
    Launch();
    ads->ShowInterNoCapping();
    Frames(2);
    ASSERT_TRUE(ads->IsInterShowing());
    ReturnFromBackground();
    EXPECT_TRUE(Showing());  // the interstitial itself
    WatchToTheEndAndClose();
    ReturnFromBackground();
    EXPECT_FALSE(Showing()) << "within a second of the interstitial's close";
    // The refused return already took 0.3 s, so with this second the interstitial's close lies
    // more than a second back.
    GameSeconds(1.0);
    ReturnFromBackground();
    EXPECT_TRUE(Showing());
}

TEST_F(AdsAppOpenAdsTest, AnAdvertisementFourHoursOldIsNotShown) {
    AdsAppOpenAds* open = Launch();
    const auto loaded = AdsAppOpenAds::UtcNow();
    // The limit itself counts as too old: at four hours the advertisement is refused, one second
    // earlier it is shown. `loaded` is captured by value, so the static clock does not depend on
    // this test's locals.
    AdsAppOpenAds::UtcNow = [loaded] { return loaded + std::chrono::hours(4); };
    EXPECT_FALSE(open->IsAdAvailable());
    ReturnFromBackground();
    EXPECT_FALSE(Showing());
    AdsAppOpenAds::UtcNow = [loaded] { return loaded + std::chrono::hours(4) - std::chrono::seconds(1); };
    ReturnFromBackground();
    EXPECT_TRUE(Showing());
}

TEST_F(AdsAppOpenAdsTest, TheRemoteSwitchOffOrNoFillShowsNothing) {
    engine::PlayerPrefs::SetInt(RemoteConfigExecute::StatusKey, 2);
    Launch();
    ReturnFromBackground();
    EXPECT_FALSE(Showing());

    engine::PlayerPrefs::SetInt(RemoteConfigExecute::StatusKey, 1);
    // Set before the relaunch, because loading happens during Launch.
    sdk::AdSimulator::Current().AppOpen = sdk::AdFill::NoFill;
    engine::Destroy(AdsAppOpenAds::Existing()->gameObject());
    Frames(1);
    // This is the second launch, which would otherwise show an advertisement at start-up; without
    // fill there is nothing to show then or on the return.
    AdsAppOpenAds* open = Launch();
    EXPECT_FALSE(open->IsAdAvailable());
    ReturnFromBackground();
    EXPECT_FALSE(Showing());
}

}  // namespace
