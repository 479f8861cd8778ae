// The executable under the driver, end to end.
#include <gtest/gtest.h>

#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

// Sends commands of different kinds to one process, so a refused line must leave it able to answer
// the next.
TEST(DriverProcessTest, AnswersCommandsAndExitsCleanly) {
    auto dir = DriverProcess::FreshDir("driver");
    DriverProcess game(dir);
    EXPECT_EQ(game.Send(R"({"op":"scene"})"), (json{{"ok", true}, {"name", "SplashScene"}}));
    // The count is exactly 5 because frames run on command: the scene query before it advanced
    // nothing.
    json f = game.Send(R"({"op":"frames","n":5})");
    EXPECT_EQ(f["ok"], true);
    EXPECT_EQ(f["frame"], 5);
    EXPECT_EQ(game.Send("this is not json")["ok"], false);
    EXPECT_EQ(game.Send(R"({"op":"fly"})")["error"], "unknown op 'fly'");
    EXPECT_EQ(game.Send(R"({"op":"setPref","key":"probe","int":41})")["ok"], true);
    // Writes text over the integer just stored under the same key; the later value must replace
    // the earlier one along with its type.
    EXPECT_EQ(game.Send(R"({"op":"setPref","key":"probe","string":"forty-two"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"probe"})")["value"], "forty-two");
    EXPECT_EQ(game.Send(R"({"op":"quit"})"), (json{{"ok", true}}));
    // The exit status is known once the process has ended, so the second process starts on a
    // folder the first has finished with.
    EXPECT_EQ(game.Finish(), 0);

    // The same data folder is the same player: a second process reads what the first wrote.
    DriverProcess again(dir);
    EXPECT_EQ(again.Send(R"({"op":"prefs","key":"probe"})")["value"], "forty-two");
    EXPECT_EQ(again.Finish(), 0);  // end of input also quits with status 0
}

TEST(DriverProcessTest, AFreshPlayerHasTheFirstRunRecordOnceTheMenuIsUp) {
    auto dir = DriverProcess::FreshDir("firstrun");
    DriverProcess game(dir);
    ASSERT_EQ(game.Send(R"({"op":"waitScene","name":"MenuScene","timeout":10})")["ok"], true);
    // Compared as text, not as parsed JSON, so the order of the members and the lack of spaces
    // count too. A new or renamed member in the record has to be added here.
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"veskConfig"})")["value"],
              R"({"GameData":{"MaxLevelRescue":1,"MaxLevelGiant":1,"MaxLevelMatrix":1,"Money":0,"Energy":0,)"
              R"("MatrixPhone":0,"BestPrize":0,"BestPrizeBoss":0},"WeaponData":{"EquipId":1,"TryGunId":-1,)"
              R"("Owners":[1],"Opens":[]},"ScopeData":{"EquipId":0,"Owners":[],"Opens":[]},"GripData":)"
              R"({"EquipId":0,"Owners":[],"Opens":[]},"HelicopterData":{"EquipId":0,"ProgressIndex":0,)"
              R"("Owners":[0],"Opens":[]},"OutFitData":{"EquipId":0,"Owners":[],"Opens":[]},"MissionData":)"
              R"({"MapIndex":1,"MissionIndex":0},"IsFirst":true})");
    // The switches are stored as the integer 1, not as true, and the key is printed on failure to
    // tell which one differs.
    for (const char* key : {"music", "sound", "vibration", "setting_blood", "setting_aim"})
        EXPECT_EQ(game.SendJson({{"op", "prefs"}, {"key", key}})["value"], 1) << key;
    EXPECT_EQ(game.Finish(), 0);
}

TEST(DriverProcessTest, BadCommandLineEndsWithStatusTwo) {
    auto dir = DriverProcess::FreshDir("badopt");
    // No command is sent: the unknown option alone must end the process, with 2 where a normal end
    // gives 0.
    DriverProcess game(dir, {"--no-such-option"});
    EXPECT_EQ(game.Finish(), 2);
}

}  // namespace
