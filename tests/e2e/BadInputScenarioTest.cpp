// What a damaged phone, a modder or a wrong command line hands the game: it says what was wrong and
// plays on, and the player's progress stays playable and retrievable.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <string>

#include "tests/support/CraftedRecord.h"
#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

// A first start on a loaded machine can be slow.
constexpr double MenuTimeout = 30;

TEST(BadInputScenarioTest, SettingsThatAreNotAFileLeaveTheDefaultsAndTheGameStarts) {
    const auto dir = DriverProcess::FreshDir("bad_settings");
    const auto fifo = dir / "settings.fifo";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(dir / "huge.json") << std::string(2 << 20, ' ');
    std::ofstream(dir / "number.json") << R"({"gameUrl": 1e400})";
    for (const auto& settings : {dir, fifo, dir / "huge.json", dir / "number.json", dir / "missing.json"}) {
        DriverProcess game(dir / "data", {"--settings", settings.string()});
        EXPECT_TRUE(test::ReachMenu(game, MenuTimeout)) << settings;
        EXPECT_EQ(game.Finish(), 0) << settings;
    }
}

// A record with most of its members gone, a level below 1 and a gun that does not exist: the game
// repairs it, keeps the original, and the next level starts with the first gun in the hands.
TEST(BadInputScenarioTest, ADamagedRecordStillStartsALevelWithTheFirstGun) {
    struct Case {
        const char* Name;
        const char* Record;
    } cases[] = {
        {"missing", R"({"GameData":{"Money":100},"IsFirst":true})"},
        {"negative", R"({"GameData":{"MaxLevelRescue":-5,"Money":100},"WeaponData":{"EquipId":1,"TryGunId":-1,"Owners":[1],"Opens":[]},"IsFirst":true})"},
        {"no such gun", R"({"GameData":{"MaxLevelRescue":1,"Money":100},"WeaponData":{"EquipId":99999,"TryGunId":-1,"Owners":[99999],"Opens":[]},"IsFirst":true})"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        const auto dir = DriverProcess::FreshDir(std::string("bad_record_") + std::to_string(&c - cases));
        test::StoreRecord(dir, c.Record);
        if (HasFatalFailure())
            return;
        DriverProcess game(dir);
        ASSERT_TRUE(test::ReachMenu(game, MenuTimeout));
        EXPECT_EQ(game.Send(R"({"op":"prefs","key":"veskConfig.unreadable"})")["value"], c.Record)
            << "the original is kept";
        ASSERT_EQ(game.Send(R"({"op":"call","target":"MenuManager","method":"OnClickStartGame"})")["ok"], true);
        ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"GameScene","timeout":30})")["ok"], true);
        game.Send(R"({"op":"frames","n":30})");
        EXPECT_EQ(game.Get("Character", "WeaponId"), 1);
        EXPECT_GT(game.Get("Character", "TotalDamage").get<int>(), 0);
        EXPECT_EQ(game.Get("LevelManager", "GameChildType"), "Hostage");
        game.Finish();
    }
}

}  // namespace
