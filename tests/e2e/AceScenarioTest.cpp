// The first ace level under the automation driver: the bot wins the duel at each captive girl, and
// without it a shooter's dial fills, the shot kills the player in slow motion and the level is lost.
#include <gtest/gtest.h>

#include <algorithm>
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

json EventNamed(const json& events, const std::string& name) {
    for (const json& e : events)
        if (e["name"] == name)
            return e;
    return json();
}

// A first run makes the record; the player is then moved on to the third level, the first ace one.
void MoveToAceLevel(const std::filesystem::path& dir) {
    test::CraftRecord(dir, {.MaxLevelRescue = 3});
}

void StartAceLevel(DriverProcess& game) {
    ASSERT_TRUE(test::StartLevel(game));
    ASSERT_EQ(game.Get("LevelManager", "GameChildType"), "Ace");
}

TEST(AceScenarioTest, TheBotWinsEveryDuelOfTheFirstAceLevel) {
    const auto dir = DriverProcess::FreshDir("acewin");
    MoveToAceLevel(dir);
    DriverProcess game(dir);
    StartAceLevel(game);
    EXPECT_EQ(game.Send(R"({"op":"autoplay","on":true,"accuracy":0.9})")["ok"], true);
    json won = game.SendJson(
        {{"op", "waitPopup"}, {"target", "PopupWin"}, {"show", true}, {"timeout", LevelTimeout}});
    ASSERT_EQ(won["ok"], true) << won.dump();
    EXPECT_EQ(game.Get("PopupLose", "IsShow"), false);
    EXPECT_EQ(game.Get("Character", "IsDeath"), false);
    EXPECT_EQ(game.Get("LevelAce", "_indexSuccess"), 3);
    // The bot leaves each group for its stop, so every stop was reached and marked.
    EXPECT_EQ(game.Get("AceMode", "StageCount"), 3);
    const json shooters =
        game.Send(R"({"op":"findAll","component":"EnemyShooterController","field":"IsDeath"})");
    ASSERT_EQ(shooters["ok"], true) << shooters.dump();
    for (const json& s : shooters["objects"]) EXPECT_EQ(s["value"], true) << s.dump();

    game.Send(R"({"op":"wait","seconds":5})");
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 4);
    const json win = EventNamed(game.Send(R"({"op":"events"})")["events"], "Level_Win_Rescue");
    ASSERT_FALSE(win.is_null());
    EXPECT_EQ(win["params"], json::parse(R"([["LevelWinRescue",3]])")) << win.dump();
    EXPECT_EQ(game.Finish(), 0);
}

TEST(AceScenarioTest, LeftAloneAShooterKillsThePlayerInSlowMotionAndTheLevelIsLost) {
    const auto dir = DriverProcess::FreshDir("acelose");
    MoveToAceLevel(dir);
    DriverProcess game(dir);
    StartAceLevel(game);
    bool dead = false;
    for (int i = 0; i < LevelTimeout * 10 && !dead; ++i) {
        game.Send(R"({"op":"frames","n":6})");
        dead = game.Get("Character", "IsDeath") == true;
    }
    ASSERT_TRUE(dead) << "a dial filled and its shooter fired";
    EXPECT_EQ(game.Get("LevelAce", "_isLose"), true);
    double slowest = 1.0;
    for (int i = 0; i < 60; ++i) {
        game.Send(R"({"op":"frames","n":5})");
        slowest = std::min(slowest, game.Send(R"({"op":"timescale"})")["value"].get<double>());
    }
    EXPECT_LT(slowest, 0.12) << "time eases down to a tenth";
    EXPECT_GT(slowest, 0.09);

    json lost =
        game.SendJson({{"op", "waitPopup"}, {"target", "PopupLose"}, {"show", true}, {"timeout", 60}});
    ASSERT_EQ(lost["ok"], true) << lost.dump();
    EXPECT_EQ(game.Get("PopupWin", "IsShow"), false);
    const json events = game.Send(R"({"op":"events"})")["events"];
    const json lose = EventNamed(events, "Level_Lose_Rescue");
    ASSERT_FALSE(lose.is_null());
    EXPECT_EQ(lose["params"], json::parse(R"([["LevelLoseRescue",3]])")) << lose.dump();
    EXPECT_FALSE(EventNamed(events, "Lose_Rescue_3").is_null());
    EXPECT_EQ(Record(game)["GameData"]["MaxLevelRescue"], 3);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
