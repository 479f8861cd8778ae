// The executable under the driver, end to end.
#include <gtest/gtest.h>

#include "tests/support/DriverProcess.h"

namespace {

using nlohmann::json;
using test::DriverProcess;

TEST(DriverProcessTest, AnswersCommandsAndExitsCleanly) {
    auto dir = DriverProcess::FreshDir("driver");
    DriverProcess game(dir);
    EXPECT_EQ(game.Send(R"({"op":"scene"})"), (json{{"ok", true}, {"name", "SplashScene"}}));
    json f = game.Send(R"({"op":"frames","n":5})");
    EXPECT_EQ(f["ok"], true);
    EXPECT_EQ(f["frame"], 5);
    EXPECT_EQ(game.Send("this is not json")["ok"], false);
    EXPECT_EQ(game.Send(R"({"op":"fly"})")["error"], "unknown op 'fly'");
    EXPECT_EQ(game.Send(R"({"op":"setPref","key":"probe","int":41})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"op":"setPref","key":"probe","string":"forty-two"})")["ok"], true);
    EXPECT_EQ(game.Send(R"({"op":"prefs","key":"probe"})")["value"], "forty-two");
    EXPECT_EQ(game.Send(R"({"op":"quit"})"), (json{{"ok", true}}));
    EXPECT_EQ(game.Finish(), 0);

    // The same data folder is the same player: a second process reads what the first wrote.
    DriverProcess again(dir);
    EXPECT_EQ(again.Send(R"({"op":"prefs","key":"probe"})")["value"], "forty-two");
    EXPECT_EQ(again.Finish(), 0);  // end of input also quits with status 0
}

TEST(DriverProcessTest, BadCommandLineEndsWithStatusTwo) {
    auto dir = DriverProcess::FreshDir("badopt");
    DriverProcess game(dir, {"--no-such-option"});
    EXPECT_EQ(game.Finish(), 2);
}

}  // namespace
