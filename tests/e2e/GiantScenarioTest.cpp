// The Giant type through the real executable: a player with eleven Rescue levels and one energy
// starts the first wave from the menu; the bot wins it and the energy pays for it, or, left alone,
// every car is destroyed and the wave is lost.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;
using test::Record;

constexpr int WaveTimeout = 400;

// The values of `field` of every object carrying `component`.
std::vector<json> Each(DriverProcess& game, const std::string& component, const std::string& field) {
    json answer = game.SendJson({{"op", "findAll"}, {"component", component}, {"field", field}});
    std::vector<json> values;
    for (const json& object : answer["objects"]) values.push_back(object["value"]);
    return values;
}

// A fresh data folder holding a player who has played ten Rescue levels and holds one energy.
std::filesystem::path GiantPlayer(const std::string& tag) {
    const auto dir = DriverProcess::FreshDir(tag);
    test::CraftRecord(dir, {.MaxLevelRescue = 11, .Energy = 1});
    return dir;
}

void StartWave(DriverProcess& game) {
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":10})")["ok"], true);
    ASSERT_EQ(game.Send(R"({"op":"call","target":"PopupGiantMap","method":"OnClickPlay","args":[]})")["ok"],
              true);
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"GameScene","timeout":5})")["ok"], true);
    ASSERT_EQ(game.Send(R"({"op":"frames","n":2})")["ok"], true);
    EXPECT_EQ(game.Get("GameManager", "GameType"), "Giant");
    EXPECT_EQ(game.Get("LevelManager", "GameChildType"), "Giant");
    EXPECT_EQ(game.Send(R"({"op":"find","path":"G_Level_1"})")["exists"], true);
    EXPECT_EQ(game.Get("GiantMode", "_totalHostage"), 3);
    EXPECT_EQ(game.Get("LevelGiant", "_totalEnemy"), 2);
}

TEST(GiantScenarioTest, TheBotWinsTheFirstWaveAndTheEnergyPaysForIt) {
    DriverProcess game(GiantPlayer("giantwin"));
    StartWave(game);
    ASSERT_EQ(game.Send(R"({"op":"autoplay","on":true,"accuracy":1})")["ok"], true);
    json won = game.SendJson(
        {{"op", "waitPopup"}, {"target", "PopupWin"}, {"show", true}, {"timeout", WaveTimeout}});
    ASSERT_EQ(won["ok"], true) << won.dump();
    EXPECT_EQ(game.Get("LevelGiant", "_totalEnemy"), 0);
    for (const json& dead : Each(game, "EnemySuperGiantController", "IsDeath")) EXPECT_EQ(dead, true);
    EXPECT_GT(game.Get("GiantMode", "_totalHostage").get<int>(), 0);
    // The prize and the charge come once the helicopter progress bar has filled.
    ASSERT_EQ(game.Send(R"({"op":"wait","seconds":6})")["ok"], true);
    const json record = Record(game);
    EXPECT_EQ(record["GameData"]["Energy"], 0);
    EXPECT_EQ(record["GameData"]["MaxLevelGiant"], 2);
    EXPECT_EQ(game.Get("PopupWin", "_totalMoney"), 100) << "50 coins a super giant";
    const json events = game.Send(R"({"op":"events"})")["events"];
    bool winEvent = false;
    for (const json& e : events)
        if (e["name"] == "Level_Win_Giant")
            winEvent = e["params"] == json::array({json::array({"LevelWinGiant", 1})});
    EXPECT_TRUE(winEvent) << events.dump();
    EXPECT_EQ(game.Finish(), 0);
}

TEST(GiantScenarioTest, LeftAloneTheGiantsDestroyEveryCarAndTheWaveIsLost) {
    DriverProcess game(GiantPlayer("giantlose"));
    StartWave(game);
    json lost = game.SendJson(
        {{"op", "waitPopup"}, {"target", "PopupLose"}, {"show", true}, {"timeout", WaveTimeout}});
    ASSERT_EQ(lost["ok"], true) << lost.dump();
    EXPECT_EQ(game.Get("GiantMode", "_totalHostage"), 0);
    EXPECT_EQ(game.Get("PopupWin", "IsShow"), false);
    EXPECT_EQ(game.Get("LevelGiant", "_totalEnemy"), 2) << "the giants still walk";
    const json record = Record(game);
    EXPECT_EQ(record["GameData"]["Energy"], 1) << "a lost wave costs nothing";
    EXPECT_EQ(record["GameData"]["MaxLevelGiant"], 1);
    EXPECT_EQ(game.Finish(), 0);
}

}  // namespace
