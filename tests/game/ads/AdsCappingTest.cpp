// The interstitial capping and the show switch: which requests lead to an interstitial and when.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/ads/AdsShow.h"
#include "tests/game/ads/AdsTest.h"

namespace {

// Sends requests to the ads manager or to the show switch and checks which of them put an
// interstitial on screen. Shows compares the displayed-event count before and after a request and
// closes what appeared, so each request starts with a free screen. Tests of the interval use
// StartAds(30); tests of the switch use StartAds(0, true), so that a refusal can come only from
// the switch.
class AdsCappingTest : public AdsTest {
protected:
    // Asks through `ask` and tells whether an interstitial came on screen; closes it again.
    bool Shows(const std::function<void()>& ask) {
        // Comparing with the count before the request keeps earlier interstitials out of the
        // answer.
        const long before = Count("af_inters_displayed");
        ask();
        Frames(2);
        const bool shown = Count("af_inters_displayed") > before;
        if (shown)
            WatchToTheEndAndClose();
        return shown;
    }
    // Game time until `at` seconds after `start`.
    static void Until(double start, double at) { GameSeconds(start + at - engine::Time::timeAsDouble()); }
};

TEST_F(AdsCappingTest, WithThirtySecondsARequestAfterTenIsRefusedAndOneAfterThirtyOneShows) {
    AdsManager* ads = StartAds(30);
    const double start = engine::Time::timeAsDouble();
    ASSERT_TRUE(Shows([ads] { ads->ShowInter(); }));
    // Waits for the rest of the 10 s since `start`: if showing and closing took 2 s, 8 s are left.
    // Both checks are thus measured from the same moment.
    Until(start, 10);
    EXPECT_FALSE(Shows([ads] { ads->ShowInter(); }));
    EXPECT_TRUE(ads->IsInterAvailable()) << "a refused request leaves the loaded interstitial alone";
    Until(start, 31);
    EXPECT_TRUE(Shows([ads] { ads->ShowInter(); }));
}

TEST_F(AdsCappingTest, IgnoringTheCappingShowsRequestsOneSecondApart) {
    AdsManager* ads = StartAds(30, true);
    ASSERT_TRUE(Shows([ads] { ads->ShowInter(); }));
    GameSeconds(1.0);
    EXPECT_TRUE(Shows([ads] { ads->ShowInter(); }));
}

TEST_F(AdsCappingTest, ShowingWithoutCappingNeitherReadsNorStartsAnInterval) {
    AdsManager* ads = StartAds(30);
    ASSERT_TRUE(Shows([ads] { ads->ShowInterNoCapping(); }));
    GameSeconds(1.0);
    // Goes through one second later despite the 30 s interval, so the uncapped show started none.
    // This request does start one, which the next uncapped show ignores.
    EXPECT_TRUE(Shows([ads] { ads->ShowInter(); }));
    GameSeconds(1.0);
    EXPECT_TRUE(Shows([ads] { ads->ShowInterNoCapping(); })) << "during an interval";
}

TEST_F(AdsCappingTest, AnEventSwitchNeverShowsOnDirectRequests) {
    StartAds(0, true);
    auto* show = engine::GameObject::Create("AdsShow")->AddComponent<AdsShow>();
    show->Type = AdsShowType::Event;
    Frames(1);
    EXPECT_FALSE(Shows([show] { show->ShowInterDirect(); }));
    // Passing true refuses the request even though the switch is of the event type.
    EXPECT_FALSE(Shows([show] { show->ShowInterEvent(true); }));
    EXPECT_TRUE(Shows([show] { show->ShowInterEvent(false); }));
}

TEST_F(AdsCappingTest, InterspersedRequestsAnswerAnEventThenADirectOneThenNoneUntilReset) {
    StartAds(0, true);
    auto* show = engine::GameObject::Create("AdsShow")->AddComponent<AdsShow>();
    show->Type = AdsShowType::Interspersed;
    Frames(1);
    auto direct = [show] { show->ShowInterInterspersed(AdsShowType::Direct, false); };
    auto event = [show] { show->ShowInterInterspersed(AdsShowType::Event, false); };
    // A direct request out of turn is refused and does not use up the event's turn, so the event
    // after it still shows.
    EXPECT_FALSE(Shows(direct));
    EXPECT_TRUE(Shows(event));
    GameSeconds(1.0);
    EXPECT_FALSE(Shows(event));
    EXPECT_TRUE(Shows(direct));
    GameSeconds(1.0);
    // Both turns are spent, so either kind is refused until the reset.
    EXPECT_FALSE(Shows(event));
    EXPECT_FALSE(Shows(direct));
    show->ResetInterspersed();
    EXPECT_FALSE(Shows(direct)) << "the event turn comes first again";
    EXPECT_TRUE(Shows(event));
}

TEST_F(AdsCappingTest, AnEventRequestAfterARewardedVideoIsSkippedButStillTakesItsTurn) {
    StartAds(0, true);
    auto* show = engine::GameObject::Create("AdsShow")->AddComponent<AdsShow>();
    show->Type = AdsShowType::Interspersed;
    Frames(1);
    EXPECT_FALSE(Shows([show] { show->ShowInterInterspersed(AdsShowType::Event, true); }));
    // A direct request shows only after the event's turn has passed, so this proves that the
    // skipped event used it up.
    EXPECT_TRUE(Shows([show] { show->ShowInterInterspersed(AdsShowType::Direct, false); }));
}

}  // namespace
