// Rewarded advertisements through the real executable under the automation driver, tapped as a
// player taps them: the win popup's triple prize, the lose popup's skip and the prize boxes.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;
using test::Record;

// Each test drives its own game process over a fresh data folder, sending JSON operations and
// judging the outcome by the answers, the saved record and the logged events. WinLevel leaves the
// game on the win popup with the first advertisement closed, so a balance read after it is the
// starting point for whatever a rewarded video adds. WatchAndClose then carries each rewarded
// video that is watched to its end. Waits stand between a tap and the reading that depends on it,
// because the game needs time to act.
constexpr int LevelTimeout = 400;

json Tap(DriverProcess& game, const std::string& path) {
    return game.SendJson({{"op", "tap"}, {"path", path}});
}

// Leaves the verdict to the caller: the answer's "ok" tells whether the object became active
// before the timeout.
json WaitActive(DriverProcess& game, const std::string& path, double timeout = 12) {
    return game.SendJson({{"op", "waitFor"}, {"path", path}, {"active", true}, {"timeout", timeout}});
}

// Watches the advertisement on screen to its end and taps its close button.
void WatchAndClose(DriverProcess& game) {
    ASSERT_EQ(WaitActive(game, "*/ButtonCloseAd")["ok"], true);
    ASSERT_EQ(Tap(game, "*/ButtonCloseAd")["ok"], true);
    // Gives the game half a second to act on the close before the caller reads or taps anything
    // else.
    game.Send(R"({"op":"wait","seconds":0.5})");
}

// The bot wins the level; the interstitial the popup asks for is closed and the prize is paid.
void WinLevel(DriverProcess& game) {
    ASSERT_TRUE(test::StartLevel(game));
    ASSERT_EQ(game.Send(R"({"op":"autoplay","on":true})")["ok"], true);
    ASSERT_EQ(
        game.SendJson(
            {{"op", "waitPopup"}, {"target", "PopupWin"}, {"show", true}, {"timeout", LevelTimeout}})["ok"],
        true);
    // The bot is off from here on, so the popup is driven by the test's own taps.
    game.Send(R"({"op":"autoplay","on":false})");
    WatchAndClose(game);
    // The prize is paid only after the progress bar has filled; a balance read earlier could miss
    // it.
    game.Send(R"({"op":"wait","seconds":5})");
}

long Count(const json& events, const std::string& name) {
    long n = 0;
    // The comparison adds 1 for a match and 0 otherwise.
    for (const json& e : events) n += e["name"] == name;
    return n;
}

const char* const X3 = "*/WatchAdsX3/ButtonWatchAds";

TEST(AdsScenarioTest, TheTriplePrizePaysThreeTimesThePrizeOnceAndTheRecordKeepsIt) {
    const auto dir = DriverProcess::FreshDir("adsx3");
    int expected = 0;
    {
        DriverProcess game(dir);
        WinLevel(game);
        const int before = Record(game)["GameData"]["Money"].get<int>();
        const int prize = game.Get("PopupWin", "_totalMoney").get<int>();
        // With a prize of zero the balance check below would pass even if nothing were paid.
        ASSERT_GT(prize, 0);
        ASSERT_EQ(WaitActive(game, std::string(X3) + "/Panel")["ok"], true)
            << "the face shows once a video is ready";
        ASSERT_EQ(Tap(game, X3)["ok"], true);
        EXPECT_EQ(Tap(game, X3)["ok"], true) << "a second tap lands on the advertisement";
        WatchAndClose(game);
        // The balance already holds the prize once, so two more make three: with a prize of 25 and
        // a balance of 25, the end is 75.
        expected = before + 2 * prize;
        EXPECT_EQ(Record(game)["GameData"]["Money"], expected) << "three times the prize in all";
        EXPECT_EQ(game.Send(R"({"op":"find","path":"*/WatchAdsX3"})")["active"], false);
        const json events = game.Send(R"({"op":"events"})")["events"];
        // Both taps together count as one watched video.
        EXPECT_EQ(Count(events, "WatchAds"), 1);
        // The interstitial after the win and the rewarded video make two; a banner may add more,
        // hence the lower bound.
        EXPECT_GE(Count(events, "ad_impression"), 2);
        EXPECT_EQ(game.Finish(), 0);
    }
    // The first process has ended with its block, so this one can only know the balance from the
    // data folder.
    DriverProcess again(dir);
    ASSERT_EQ(again.Send(R"({"op":"waitScene","name":"MenuScene","timeout":8})")["ok"], true);
    EXPECT_EQ(Record(again)["GameData"]["Money"], expected);
    EXPECT_EQ(again.Finish(), 0);
}

TEST(AdsScenarioTest, ASkippedVideoPaysNoTriplePrize) {
    DriverProcess game(DriverProcess::FreshDir("adsx3skip"));
    // Set before the level starts, so that it already holds when the video is asked for.
    EXPECT_EQ(game.Send(R"({"op":"ads","rewarded":"skip"})")["ok"], true);
    WinLevel(game);
    const int before = Record(game)["GameData"]["Money"].get<int>();
    ASSERT_EQ(WaitActive(game, std::string(X3) + "/Panel")["ok"], true);
    ASSERT_EQ(Tap(game, X3)["ok"], true);
    // No close button is tapped here; the wait has to cover the video's opening and its leaving by
    // itself.
    game.Send(R"({"op":"wait","seconds":8})");
    EXPECT_EQ(game.Send(R"({"op":"find","path":"*/AdScreen"})")["active"], false) << "the viewer left";
    EXPECT_EQ(Record(game)["GameData"]["Money"], before);
    EXPECT_EQ(Count(game.Send(R"({"op":"events"})")["events"], "WatchAds"), 0);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(AdsScenarioTest, TheLosePopupsSkipAdvancesTheLevelOnce) {
    DriverProcess game(DriverProcess::FreshDir("adsskip"));
    ASSERT_TRUE(test::StartLevel(game));
    ASSERT_EQ(
        game.SendJson(
            {{"op", "waitPopup"}, {"target", "PopupLose"}, {"show", true}, {"timeout", LevelTimeout}})["ok"],
        true);
    WatchAndClose(game);
    const char* skip = "*/WatchAdsSkip/ButtonWatchAds";
    ASSERT_EQ(WaitActive(game, std::string(skip) + "/Panel")["ok"], true);
    ASSERT_EQ(Tap(game, skip)["ok"], true);
    WatchAndClose(game);
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":5})")["ok"], true);
    game.Send(R"({"op":"wait","seconds":2})");
    // A fresh record stands at 1, so 2 means one step; the wait before gives a second step time to
    // show.
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 2);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(AdsScenarioTest, TheFreePrizeBoxPaysAndTheOthersOpenForAdvertisements) {
    const auto dir = DriverProcess::FreshDir("adsboxes");
    {
        // The second level on the third map: a hostage level with no item to offer opens the boxes.
        test::CraftRecord(dir, {.MaxLevelRescue = 2, .MapIndex = 3});
    }
    DriverProcess game(dir);
    WinLevel(game);
    const json slots =
        game.Send(R"({"op":"findAll","component":"AdsPrizeSlot","field":"_money"})")["objects"];
    ASSERT_EQ(slots.size(), 3u) << slots.dump();
    ASSERT_EQ(slots[0]["active"], true) << slots.dump();
    const std::string first = slots[0]["path"].get<std::string>();
    const std::string second = slots[1]["path"].get<std::string>();
    EXPECT_EQ(game.Send(R"({"op":"find","path":"*/ButtonNext"})")["active"], false)
        << "held until a box opens";

    // A running balance: the level's prize is already in it, and each opened box adds its own
    // value.
    int money = Record(game)["GameData"]["Money"].get<int>();
    ASSERT_EQ(Tap(game, first + "/ButtonFree")["ok"], true);
    money += slots[0]["value"].get<int>();
    EXPECT_EQ(Record(game)["GameData"]["Money"], money);
    EXPECT_EQ(game.SendJson({{"op", "find"}, {"path", first + "/TickIcon"}})["active"], true);
    ASSERT_EQ(WaitActive(game, second + "/WatchAds/ButtonWatchAds/Panel")["ok"], true);
    EXPECT_EQ(WaitActive(game, "*/ButtonNext", 3)["ok"], true);

    // The second box's free button lies under its watch-ad button: a tap there asks for a video.
    ASSERT_EQ(Tap(game, second + "/ButtonFree")["ok"], true);
    WatchAndClose(game);
    money += slots[1]["value"].get<int>();
    const json record = Record(game);
    EXPECT_EQ(record["GameData"]["Money"], money);
    EXPECT_EQ(record["GameData"]["BestPrize"], slots[1]["value"]);
    const json after =
        game.Send(R"({"op":"findAll","component":"AdsPrizeSlot","field":"IsOpened"})")["objects"];
    EXPECT_EQ(after[1]["value"], true);
    // One video opens one box, so the third stays shut.
    EXPECT_EQ(after[2]["value"], false);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
