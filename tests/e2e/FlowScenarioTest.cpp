// A fresh player starts the game, reaches the menu, presses start and lands in the first level,
// through the automation driver of the real executable.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

// Follows a player from the splash through the menu and the loading scene into the first level,
// checking the order and timing of the scenes and the events logged on the way. The same events
// are read from the driver's answer, the database table and the JSON lines file. Advertising is
// filtered out of all three by one rule, so one short expected list serves them all. The table and
// the file are read only after Finish has returned.
json Analytics(const std::string& name, json params = json::array()) {
    return json{{"service", "analytics"}, {"name", name}, {"params", params}};
}

// Compared as a whole, so order, service, names and parameters must all match; each parameter is a
// pair of name and value, and the values are numbers, not text.
const json StartOfLevelOne = json::array(
    {Analytics("Play_Rescue_1"), Analytics("PlayRescue", json::array({json::array({"LevelRescue", 1})})),
     Analytics("Weapon", json::array({json::array({"WeaponEquip", 1})}))});

// The advertising services report on their own clock (loads, banner impressions); these tests
// follow the play events around them.
bool IsAdvertising(const std::string& service, const std::string& name) {
    // Drops everything from the attribution service, but from other services only the impressions
    // and names starting with "i_"; "Weapon", for one, stays.
    return service == "attribution" || name == "ad_impression" || name.starts_with("i_");
}

// Copies the remaining events unchanged and in their order, so a comparison also catches a swapped
// pair.
json PlayEvents(const json& events) {
    json play = json::array();
    for (const json& e : events)
        if (!IsAdvertising(e["service"].get<std::string>(), e["name"].get<std::string>()))
            play.push_back(e);
    return play;
}

std::vector<std::string> TableNames(const std::filesystem::path& file) {
    std::vector<std::string> names;
    sqlite3* db = nullptr;
    // Read-only mode does not create a missing file; the open fails and the empty list fails the
    // caller's comparison.
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return names;
    sqlite3_stmt* s = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT service, name FROM events ORDER BY id", -1, &s, nullptr) == SQLITE_OK)
        while (sqlite3_step(s) == SQLITE_ROW) {
            // SQLite owns the column text only until the next step, so it is copied into a string
            // at once.
            const std::string service = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
            const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(s, 1));
            if (!IsAdvertising(service, name))
                names.push_back(name);
        }
    // The statement must go before the connection, which would otherwise refuse to close;
    // finalizing a null statement does nothing.
    sqlite3_finalize(s);
    sqlite3_close(db);
    return names;
}

TEST(FlowScenarioTest, FreshPlayerGoesFromTheSplashToTheFirstLevel) {
    const auto dir = DriverProcess::FreshDir("flow");
    const auto lines = dir / "events.jsonl";
    DriverProcess game(dir, {"--events", lines.string()});

    EXPECT_EQ(game.Send(R"({"op":"scene"})")["name"], "SplashScene");
    // Nothing reaches the menu before the bar's two seconds have passed...
    json early = game.Send(R"({"op":"wait","seconds":2.0})");
    EXPECT_EQ(early["scene"], "SplashScene");
    // ...and the menu follows right after.
    json menu = game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":1})");
    ASSERT_EQ(menu["ok"], true) << menu.dump();
    // The driver's clock must read between 2.05 and 2.15 when the menu appears.
    EXPECT_NEAR(menu["time"].get<double>(), 2.1, 0.05);
    // Reaching the menu logs no play event, so those compared later come from starting the level.
    EXPECT_EQ(PlayEvents(game.Send(R"({"op":"events"})")["events"]), json::array());

    EXPECT_EQ(game.Send(R"({"op":"get","target":"LevelManager","field":"GameChildType"})")["error"],
              "not in scene");
    EXPECT_EQ(game.Send(R"({"op":"call","target":"MenuManager","method":"OnClickStartGame"})"),
              json({{"ok", true}}));
    json loading = game.Send(R"({"op":"waitScene","name":"LoadingScene","timeout":1})");
    ASSERT_EQ(loading["ok"], true) << loading.dump();
    json level = game.Send(R"({"op":"waitScene","name":"GameScene","timeout":3})");
    ASSERT_EQ(level["ok"], true) << level.dump();
    // The difference of the two times isolates the loading scene, which lasts one second however
    // long the menu was open.
    EXPECT_NEAR(level["time"].get<double>() - loading["time"].get<double>(), 1.0, 0.05);

    json found = game.Send(R"({"op":"find","path":"Level_1"})");
    EXPECT_EQ(found["exists"], true);
    EXPECT_EQ(found["active"], true);
    EXPECT_EQ(game.Get("GameManager", "GameType"), "Rescue");
    EXPECT_EQ(game.Get("LevelManager", "GameChildType"), "Hostage");
    EXPECT_EQ(game.Get("GameManager", "IsEndGame"), false);
    EXPECT_EQ(PlayEvents(game.Send(R"({"op":"events"})")["events"]), StartOfLevelOne);
    // The menu's handlers are gone with the menu.
    EXPECT_EQ(game.Send(R"({"op":"call","target":"MenuManager","method":"OnClickMap"})")["error"],
              "not in scene");
    EXPECT_EQ(game.Send(R"({"op":"quit"})")["ok"], true);
    EXPECT_EQ(game.Finish(), 0);

    // The same events in the table beside the preferences and in the JSON lines.
    EXPECT_EQ(TableNames(dir / "events.db"),
              (std::vector<std::string>{"Play_Rescue_1", "PlayRescue", "Weapon"}));
    std::ifstream in(lines);
    std::string line;
    json fromFile = json::array();
    while (std::getline(in, line)) {
        json e = json::parse(line);
        // The time differs from run to run and is not part of the expected events.
        e.erase("time");
        fromFile.push_back(e);
    }
    EXPECT_EQ(PlayEvents(fromFile), StartOfLevelOne);
}

TEST(FlowScenarioTest, TappingThePlayButtonStartsTheLevelLikeItsHandler) {
    const auto dir = DriverProcess::FreshDir("flowtap");
    DriverProcess game(dir);
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":3})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"op":"text","path":"Canvas/ButtonPlay/Text"})")["text"], "PLAY");
    EXPECT_EQ(game.Send(R"({"op":"tap","path":"Canvas/ButtonPlay"})"), json({{"ok", true}}));
    json level = game.Send(R"({"op":"waitScene","name":"GameScene","timeout":3})");
    EXPECT_EQ(level["ok"], true) << level.dump();
    EXPECT_EQ(game.Send(R"({"op":"find","path":"Level_1"})")["exists"], true);
    EXPECT_EQ(game.Finish(), 0);
}

TEST(FlowScenarioTest, ASecondRunOfTheSamePlayerKeepsItsProgressAndAddsToTheTable) {
    const auto dir = DriverProcess::FreshDir("flowagain");
    // The process lives inside the loop body, so the first run is over before the second opens the
    // same folder.
    for (int run = 0; run < 2; ++run) {
        DriverProcess game(dir);
        ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":3})")["ok"], true);
        game.Send(R"({"op":"call","target":"MenuManager","method":"OnClickStartGame"})");
        ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"GameScene","timeout":3})")["ok"], true);
        // Only this run's events are in the answer.
        EXPECT_EQ(PlayEvents(game.Send(R"({"op":"events"})")["events"]), StartOfLevelOne);
        EXPECT_EQ(game.Finish(), 0);
    }
    // Three play events a run make six; three would mean that the second run had replaced the
    // first one's rows.
    EXPECT_EQ(TableNames(dir / "events.db").size(), 6u);
}

}  // namespace
