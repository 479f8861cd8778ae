/*
 * Prepares what the next run of the game will find saved, and walks a running game into its level.
 * The setup functions own a private DriverProcess: they reach the menu, pass the record's text to
 * a shared store step and end that run, so the child is gone before a test opens the same folder
 * again. A step that fails is reported through GoogleTest and leaves the rest undone.
 */
#include "tests/support/CraftedRecord.h"

#include <string>

namespace test {

nlohmann::json Record(DriverProcess& game) {
    nlohmann::json value = game.Send(R"({"op":"prefs","key":"veskConfig"})")["value"];
    // The pref holds the record as JSON text inside a JSON string, hence the second parse. Bad
    // text gives a discarded value instead of an exception, and is_object() is false for that as
    // it is for null.
    return value.is_string() ? nlohmann::json::parse(value.get<std::string>(), nullptr, false)
                             : nlohmann::json();
}

::testing::AssertionResult ReachMenu(DriverProcess& game, double timeout) {
    const nlohmann::json menu =
        game.SendJson({{"op", "waitScene"}, {"name", "MenuScene"}, {"timeout", timeout}});
    if (menu["ok"] != true)
        return ::testing::AssertionFailure() << "no menu: " << menu.dump();
    return ::testing::AssertionSuccess();
}

namespace {

// Stores `record` as the save record and ends the run.
void Store(DriverProcess& setUp, const std::string& record) {
    // The record travels as a string value, so dump() escapes its quotes and line breaks and the
    // command stays on one line.
    const nlohmann::json stored =
        setUp.SendJson({{"op", "setPref"}, {"key", "veskConfig"}, {"string", record}});
    ASSERT_EQ(stored["ok"], true) << stored.dump();
    EXPECT_EQ(setUp.Finish(), 0);
}

}  // namespace

void CraftRecord(const std::filesystem::path& dataDir, const CraftedRecord& craft) {
    DriverProcess setUp(dataDir);
    ASSERT_TRUE(ReachMenu(setUp));
    nlohmann::json record = Record(setUp);
    ASSERT_TRUE(record.is_object()) << "the first run wrote no readable record";
    // These test whether a value was set, not what it is: Money = 0 is written as 0.
    if (craft.MaxLevelRescue)
        record["GameData"]["MaxLevelRescue"] = *craft.MaxLevelRescue;
    if (craft.MapIndex)
        record["MissionData"]["MapIndex"] = *craft.MapIndex;
    if (craft.Money)
        record["GameData"]["Money"] = *craft.Money;
    if (craft.Energy)
        record["GameData"]["Energy"] = *craft.Energy;
    if (craft.Also)
        craft.Also(record);
    Store(setUp, record.dump());
}

void StoreRecord(const std::filesystem::path& dataDir, const std::string& record) {
    DriverProcess setUp(dataDir);
    ASSERT_TRUE(ReachMenu(setUp));
    Store(setUp, record);
}

::testing::AssertionResult StartLevel(DriverProcess& game) {
    if (::testing::AssertionResult menu = ReachMenu(game, 5); !menu)
        return menu;
    const nlohmann::json start =
        game.Send(R"({"op":"call","target":"MenuManager","method":"OnClickStartGame","args":[]})");
    if (start["ok"] != true)
        return ::testing::AssertionFailure() << "start refused: " << start.dump();
    // The offer may not come, so a wait that runs out its half second is no failure; its answer
    // only decides whether to click.
    if (game.Send(R"({"op":"waitPopup","target":"PopupTryGun","show":true,"timeout":0.5})")["ok"] == true)
        game.Send(R"({"op":"call","target":"PopupTryGun","method":"OnClickNoThanks","args":[]})");
    const nlohmann::json level = game.Send(R"({"op":"waitScene","name":"GameScene","timeout":8})");
    if (level["ok"] != true)
        return ::testing::AssertionFailure() << "no game scene: " << level.dump();
    return ::testing::AssertionSuccess();
}

}  // namespace test
