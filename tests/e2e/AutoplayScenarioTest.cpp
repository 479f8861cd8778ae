// The bot plays the real executable under the automation driver: a fresh player's first Rescue level
// won by the bot and lost without it, the first kill-all level won by the bot, and the first boss
// level won by the bot and lost without it; each level's navigation mesh read from those the build baked.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;
using test::Record;

// Game seconds are long in slow motion; the bound is on simulated time, not on the test's clock.
constexpr int LevelTimeout = 400;

json WaitPopup(DriverProcess& game, const std::string& popup) {
    return game.SendJson({{"op", "waitPopup"}, {"target", popup}, {"show", true}, {"timeout", LevelTimeout}});
}

// The level's navigation mesh came baked with the build: the game wrote none of its own into the
// player's data folder.
void ExpectNoMeshBuilt(const std::filesystem::path& dir) {
    std::error_code error;
    EXPECT_TRUE(!std::filesystem::exists(dir / "navmesh", error) ||
                std::filesystem::is_empty(dir / "navmesh", error))
        << "a level's mesh was built: the baked meshes are missing or out of date";
}

// The first event of that name, or null.
json EventNamed(const json& events, const std::string& name) {
    for (const json& e : events)
        if (e["name"] == name)
            return e;
    return json();
}

TEST(AutoplayScenarioTest, TheBotWinsTheFirstRescueLevelAndThePrizeIsPaid) {
    const auto dir = DriverProcess::FreshDir("autoplaywin");
    DriverProcess game(dir);
    ASSERT_TRUE(test::StartLevel(game));
    EXPECT_EQ(game.Send(R"({"op":"autoplay","on":true,"accuracy":1})")["ok"], true);
    json won = WaitPopup(game, "PopupWin");
    ASSERT_EQ(won["ok"], true) << won.dump();
    EXPECT_EQ(game.Get("PopupLose", "IsShow"), false);
    EXPECT_EQ(game.Get("GameManager", "IsEndGame"), true);
    // The prize is paid once the helicopter progress bar has filled.
    game.Send(R"({"op":"wait","seconds":5})");

    const int kills = game.Get("PanelKill_UI", "TotalKill").get<int>();
    EXPECT_GT(kills, 0);
    const json record = Record(game);
    ASSERT_TRUE(record.is_object());
    EXPECT_EQ(record["GameData"]["MaxLevelRescue"], 2);
    EXPECT_EQ(record["GameData"]["Money"], kills + 20);
    const json win = EventNamed(game.Send(R"({"op":"events"})")["events"], "Level_Win_Rescue");
    ASSERT_FALSE(win.is_null());
    EXPECT_EQ(win["params"], json::parse(R"([["LevelWinRescue",1]])")) << win.dump();
    EXPECT_EQ(game.Finish(), 0);
    ExpectNoMeshBuilt(dir);
}

TEST(AutoplayScenarioTest, WithoutTheBotTheGirlIsCaughtAndTheLevelLost) {
    DriverProcess game(DriverProcess::FreshDir("autoplaylose"));
    ASSERT_TRUE(test::StartLevel(game));
    json lost = WaitPopup(game, "PopupLose");
    ASSERT_EQ(lost["ok"], true) << lost.dump();
    EXPECT_EQ(game.Get("PopupWin", "IsShow"), false);

    const json events = game.Send(R"({"op":"events"})")["events"];
    EXPECT_FALSE(EventNamed(events, "Level_Lose_Rescue").is_null());
    EXPECT_FALSE(EventNamed(events, "Lose_Rescue_1").is_null());
    const json die = EventNamed(events, "Rescue_Die_1");
    ASSERT_FALSE(die.is_null());
    ASSERT_EQ(die["params"].size(), 1u);
    EXPECT_EQ(die["params"][0][0], "TimeDieRescue");
    const std::string seconds = die["params"][0][1].get<std::string>();
    EXPECT_GT(std::stoi(seconds), 0);
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 1);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(AutoplayScenarioTest, TheBotWinsTheFirstKillAllLevel) {
    const auto dir = DriverProcess::FreshDir("autoplaykillall");
    {
        // A first run makes the record; the player is then moved on to the fourth level, a kill-all one.
        test::CraftRecord(dir, {.MaxLevelRescue = 4});
    }
    DriverProcess game(dir);
    ASSERT_TRUE(test::StartLevel(game));
    EXPECT_EQ(game.Get("LevelManager", "GameChildType"), "KillAll");
    EXPECT_EQ(game.Send(R"({"op":"autoplay","on":true})")["ok"], true);
    json won = WaitPopup(game, "PopupWin");
    ASSERT_EQ(won["ok"], true) << won.dump();
    game.Send(R"({"op":"wait","seconds":5})");
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 5);
    EXPECT_EQ(game.Finish(), 0);
    ExpectNoMeshBuilt(dir);
}

// A record at the tenth map of the first mission: the boss level.
void MoveToBossLevel(const std::filesystem::path& dir) {
    test::CraftRecord(dir, {.MaxLevelRescue = 10, .MapIndex = 10});
}

// Polls a readable each half second of game play until it is true; the driver time it became so.
double WaitTrue(DriverProcess& game, const std::string& target, const std::string& field) {
    for (int i = 0; i < LevelTimeout * 2; ++i) {
        const json step = game.Send(R"({"op":"wait","seconds":0.5})");
        if (game.Get(target, field) == true)
            return step["time"].get<double>();
    }
    ADD_FAILURE() << target << "." << field << " never became true";
    return -1;
}

TEST(AutoplayScenarioTest, TheBotShootsTheBossesGunsOffThenTheBodyAndWinsTheBossPrize) {
    const auto dir = DriverProcess::FreshDir("autoplayboss");
    MoveToBossLevel(dir);
    DriverProcess game(dir);
    ASSERT_TRUE(test::StartLevel(game));
    EXPECT_EQ(game.Get("LevelManager", "GameChildType"), "Boss");
    EXPECT_EQ(game.Send(R"({"op":"autoplay","on":true})")["ok"], true);
    const double died = WaitTrue(game, "BossController", "IsDeath");
    const json guns = game.Send(R"({"op":"findAll","component":"BossGun","field":"IsDeath"})");
    ASSERT_EQ(guns["ok"], true) << guns.dump();
    ASSERT_EQ(guns["objects"].size(), 2u);
    for (const json& gun : guns["objects"]) EXPECT_EQ(gun["value"], true) << "guns first: " << gun.dump();
    EXPECT_EQ(game.Get("HellicopterController", "IsDeath"), false);

    json won = WaitPopup(game, "PopupWin");
    ASSERT_EQ(won["ok"], true) << won.dump();
    // Three seconds of game time, stretched by the slow motion of the kill.
    const double after = won["time"].get<double>() - died;
    EXPECT_GE(after, 2.5);
    EXPECT_LT(after, 20.0);
    EXPECT_EQ(game.Get("PopupLose", "IsShow"), false);
    game.Send(R"({"op":"wait","seconds":5})");
    const json record = Record(game);
    EXPECT_EQ(record["GameData"]["MaxLevelRescue"], 11);
    // The boss prize: the tenth map's bonus of 100, plus 60 for each mission done (none) and 60.
    EXPECT_EQ(record["GameData"]["Money"], 160);
    const json win = EventNamed(game.Send(R"({"op":"events"})")["events"], "Level_Win_Rescue");
    ASSERT_FALSE(win.is_null());
    EXPECT_EQ(win["params"], json::parse(R"([["LevelWinRescue",10]])")) << win.dump();
    EXPECT_EQ(game.Finish(), 0);
    ExpectNoMeshBuilt(dir);
}

TEST(AutoplayScenarioTest, WithoutTheBotTheBossDestroysTheHelicopterAndTheLevelIsLost) {
    const auto dir = DriverProcess::FreshDir("autoplaybosslose");
    MoveToBossLevel(dir);
    DriverProcess game(dir);
    ASSERT_TRUE(test::StartLevel(game));
    EXPECT_GT(WaitTrue(game, "HellicopterController", "IsDeath"), 0.0);
    json lost = WaitPopup(game, "PopupLose");
    ASSERT_EQ(lost["ok"], true) << lost.dump();
    EXPECT_EQ(game.Get("PopupWin", "IsShow"), false);
    EXPECT_LE(game.Get("BossMode", "_currentHealth").get<int>(), 0);
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 10);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
