/*
 * Checks the command line parser twice: a table pairs argument lists with the kind of result they
 * must give, and a separate test reads back the values stored from one accepted line.
 */
#include <gtest/gtest.h>

#include "engine/app/AppOptions.h"
#include "tests/support/ParamName.h"

namespace engine {
namespace {

struct OptionCase {
    std::vector<std::string> args;
    ParseResult::Kind kind;
};

class AppOptionsTest : public ::testing::TestWithParam<OptionCase> {};

TEST_P(AppOptionsTest, ParsesOrRejects) {
    AppOptions o;
    // Compares the kind alone; neither the message of a refusal nor the values in o are looked at
    // here.
    EXPECT_EQ(ParseOptions(GetParam().args, o).kind, GetParam().kind);
}

// Some options are refused for their company, not their spelling: --showcase runs with --offscreen
// and --driver but is an error beside --autoplay.
INSTANTIATE_TEST_SUITE_P(
    Table, AppOptionsTest,
    ::testing::Values(
        OptionCase{{"--headless", "--driver", "--data-dir", "d", "--seed", "7"}, ParseResult::Kind::Run},
        OptionCase{{"--windowed", "800x600"}, ParseResult::Kind::Run},
        OptionCase{{"--autoplay", "--levels", "1", "--frame-times"}, ParseResult::Kind::Run},
        OptionCase{{"--help"}, ParseResult::Kind::Exit}, OptionCase{{"--version"}, ParseResult::Kind::Exit},
        OptionCase{{"--bogus"}, ParseResult::Kind::Error}, OptionCase{{"--seed"}, ParseResult::Kind::Error},
        OptionCase{{"--seed", "-3"}, ParseResult::Kind::Error},
        OptionCase{{"--windowed", "800"}, ParseResult::Kind::Error},
        OptionCase{{"--data-dir"}, ParseResult::Kind::Error},
        OptionCase{{"--headless", "--offscreen"}, ParseResult::Kind::Error},
        OptionCase{{"--offscreen", "--driver", "--showcase"}, ParseResult::Kind::Run},
        OptionCase{{"--showcase", "--autoplay"}, ParseResult::Kind::Error}),
    [](const ::testing::TestParamInfo<OptionCase>& info) {
        std::string args;
        // Strips a leading double dash and spells a single one as a word, so --seed with -3
        // reaches ParamName as "seed minus3 " and the sign stays visible in the test's name.
        for (const std::string& a : info.param.args)
            args += (a.starts_with("--") ? a.substr(2) : a.starts_with("-") ? "minus" + a.substr(1) : a) + " ";
        return engine::test::ParamName(args);
    });

TEST(AppOptionsValues, ReadsValues) {
    AppOptions o;
    // An assertion, since the values below mean something only if the line was accepted.
    ASSERT_EQ(ParseOptions({"--seed", "42", "--windowed", "1024x768", "--autoplay", "--levels", "3"}, o).kind,
              ParseResult::Kind::Run);
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.windowWidth, 1024);
    EXPECT_EQ(o.windowHeight, 768);
    EXPECT_TRUE(o.autoplay);
    EXPECT_EQ(o.levels, 3);
}

}  // namespace
}  // namespace engine
