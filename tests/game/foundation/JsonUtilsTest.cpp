/*
 * Checks how JsonUtils turns records into JSON text and back, using two local structs as sample
 * records. Each struct lists its members through a static Fields function, and that listing sets
 * the order in which they are written. Reading is forgiving: a bad member keeps the value of a new
 * record, while malformed or oversized text gives a whole new record. Problems go to a ReadIssues
 * object when the caller passes one, and to the log otherwise.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "game/foundation/JsonUtils.h"
#include "game/models/VeskConfig.h"
#include "tests/game/models/ModelsFixture.h"

namespace {

// Every member kind the helpers support, in an order that is not alphabetical.
struct Inner {
    int Z = 0;
    std::string A;
    bool operator==(const Inner&) const = default;
    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("Z", &Inner::Z);
        visit("A", &Inner::A);
    }
};

// The scalar defaults are all different from zero or empty, so a test can tell a kept default from
// a member that was cleared.
struct Everything {
    std::string Url = "default";
    float Scale = 1.5f;
    double Ratio = 0.25;
    bool On = true;
    int Count = 7;
    std::array<int, 2> Pair{3, 4};
    std::vector<Inner> Items;
    std::optional<Inner> Maybe;
    Inner Plain;
    bool operator==(const Everything&) const = default;
    template <class Visit>
    static void Fields(Visit&& visit) {
        visit("Url", &Everything::Url);
        visit("Scale", &Everything::Scale);
        visit("Ratio", &Everything::Ratio);
        visit("On", &Everything::On);
        visit("Count", &Everything::Count);
        visit("Pair", &Everything::Pair);
        visit("Items", &Everything::Items);
        visit("Maybe", &Everything::Maybe);
        visit("Plain", &Everything::Plain);
    }
};

}  // namespace

TEST(JsonUtils, WritesMembersInTheirListedOrderAndLeavesAbsentOptionalsOut) {
    Everything value;
    value.Items = {{2, "b"}, {1, "a"}};
    value.Plain = {9, "p"};
    EXPECT_EQ(JsonUtils::ExportDataString(value),
              R"({"Url":"default","Scale":1.5,"Ratio":0.25,"On":true,"Count":7,"Pair":[3,4],)"
              R"("Items":[{"Z":2,"A":"b"},{"Z":1,"A":"a"}],"Plain":{"Z":9,"A":"p"}})");
    // Once set, the optional is written like a plain record; while empty, its key is left out
    // rather than written as null.
    value.Maybe = Inner{5, "m"};
    EXPECT_NE(JsonUtils::ExportDataString(value).find(R"("Maybe":{"Z":5,"A":"m"})"), std::string::npos);
}

TEST(JsonUtils, ReadsBackWhatItWrites) {
    Everything value;
    value.Url = "https://example.org/\"quoted\"";
    value.Scale = -2.0f;
    value.On = false;
    // The smallest int is built by subtraction because 2147483648 alone does not fit in an int.
    value.Count = -2147483647 - 1;
    value.Pair = {-1, 2147483647};
    value.Items = {{1, "x"}};
    // A present optional with default contents must come back as present, not as absent.
    value.Maybe = Inner{};
    JsonUtils::ReadIssues issues;
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>(JsonUtils::ExportDataString(value), &issues),
              value);
    EXPECT_FALSE(issues.Any());
}

TEST(JsonUtils, EmptyObjectAndUnknownMembersGiveANewRecord) {
    JsonUtils::ReadIssues issues;
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>("{}", &issues), Everything{});
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>(R"({"url":"x","Other":[1]})", &issues),
              Everything{})
        << "names are case-sensitive";
    EXPECT_FALSE(issues.Any());
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<VeskConfig>("{}"), VeskConfig{});
}

TEST(JsonUtils, WrongTypesKeepNewRecordValuesAndAreNamed) {
    JsonUtils::ReadIssues issues;
    // On 1 and Count 7.0 would equal the defaults true and 7 if they were converted, so the path
    // list below, not the value comparison, shows that they were refused. Pair has three entries
    // for two places and keeps {3, 4} as a whole. The integer 3 is accepted for the double Ratio.
    const auto read = JsonUtils::ParserDataFromJsonString<Everything>(
        R"({"Url":5,"Scale":"big","On":1,"Count":7.0,"Pair":[1,2,3],"Items":[{"Z":1},{"Z":"2"}],)"
        R"("Maybe":[],"Plain":{"Z":4,"A":false},"Ratio":3})",
        &issues);
    Everything expected;
    expected.Items = {{1, ""}, {0, ""}};  // a bad member inside a list element does not reject the element
    expected.Plain.Z = 4;
    expected.Ratio = 3;
    EXPECT_EQ(read, expected);
    EXPECT_TRUE(issues.Unreadable.empty());
    const std::vector<std::string> paths = {"Url",  "Scale",      "On",    "Count",
                                            "Pair", "Items[1].Z", "Maybe", "Plain.A"};
    ASSERT_EQ(issues.Members.size(), paths.size());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        // Searching from position 0 with rfind can match at the start alone, which makes this a
        // prefix test.
        EXPECT_EQ(issues.Members[i].rfind(paths[i] + ": expected", 0), 0u) << issues.Members[i];
    }
}

TEST(JsonUtils, DepthIsCappedBeforeParsingAndBracketsInStringsDoNotCount) {
    auto nested = [](int depth) {
        // The outer object is one level and the arrays add depth - 1, so nested(64) holds 63
        // arrays and sits exactly on the limit.
        return R"({"Items":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    JsonUtils::ReadIssues atLimit;
    JsonUtils::ParserDataFromJsonString<Everything>(nested(64), &atLimit);
    EXPECT_TRUE(atLimit.Unreadable.empty()) << atLimit.Unreadable;

    JsonUtils::ReadIssues over;
    JsonUtils::ParserDataFromJsonString<Everything>(nested(65), &over);
    EXPECT_NE(over.Unreadable.find("deeper than 64"), std::string::npos) << over.Unreadable;

    JsonUtils::ReadIssues inString;
    const std::string brackets(500, '[');
    // The string starts with an escaped quote and ends with an escaped backslash. A depth scan
    // that missed the escapes would misjudge where the string stops and could count the 500
    // brackets.
    const auto read = JsonUtils::ParserDataFromJsonString<Everything>(
        R"({"Url":"\")" + brackets + R"(\\","Count":1})", &inString);
    EXPECT_FALSE(inString.Any()) << inString.Unreadable;
    EXPECT_EQ(read.Url, "\"" + brackets + "\\");
    EXPECT_EQ(read.Count, 1);
}

TEST(JsonUtils, SizeIsCappedAtOneMebibyte) {
    // The fixed text is 10 characters before the padding and 1 after it, hence the 11.
    const std::string atLimit = R"({"Count":2)" + std::string(JsonUtils::MaxTextSize - 11, ' ') + "}";
    ASSERT_EQ(atLimit.size(), JsonUtils::MaxTextSize);
    JsonUtils::ReadIssues ok;
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>(atLimit, &ok).Count, 2);
    EXPECT_FALSE(ok.Any());

    JsonUtils::ReadIssues over;
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>(atLimit + " ", &over), Everything{});
    EXPECT_FALSE(over.Unreadable.empty());
}

TEST(JsonUtils, WithoutAnIssueListProblemsAreLogged) {
    LogCapture log;
    // The first text breaks off after the colon and cannot be parsed at all; the second parses but
    // holds a string where an int belongs.
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>("{\"Count\":"), Everything{});
    EXPECT_EQ(JsonUtils::ParserDataFromJsonString<Everything>(R"({"Count":"x"})"), Everything{});
    const std::string text = log.Text();
    EXPECT_NE(text.find("unreadable"), std::string::npos) << text;
    EXPECT_NE(text.find("Count: expected a 32-bit integer, got string"), std::string::npos) << text;
}
