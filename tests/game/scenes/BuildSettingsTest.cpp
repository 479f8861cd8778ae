// The build settings reader: any text gives settings or a reason, a member of the wrong type keeps
// its default and is named, and no value ever appears in a problem.
#include "game/scenes/BuildSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(BuildSettingsTest, ReadsWhatItCanAndNamesWhatItCannot) {
    struct Case {
        const char* Text;
        bool Read;
        std::vector<std::string> Problems;
    } cases[] = {
        {R"({"attributionKey":"secret-1","gameUrl":"https://example.test/app","adRewardId":"r"})", true, {}},
        {R"({})", true, {}},
        {R"({"attributionKey":42,"adInterId":["secret-2"]})", true,
         {"\"attributionKey\" must be a string", "\"adInterId\" must be a string"}},
        {R"({"gameUrl":1e400})", false, {"the text is not a JSON object"}},
        {"not json", false, {"the text is not a JSON object"}},
        {"[1,2]", false, {"the text is not a JSON object"}},
        {"", false, {"the text is not a JSON object"}},
    };
    for (const Case& c : cases) {
        const BuildSettings::Parsed parsed = BuildSettings::Parse(c.Text);
        EXPECT_EQ(parsed.Settings.has_value(), c.Read) << c.Text;
        EXPECT_EQ(parsed.Problems, c.Problems) << c.Text;
        for (const std::string& p : parsed.Problems) EXPECT_EQ(p.find("secret"), std::string::npos) << p;
    }
    const auto good = BuildSettings::Parse(cases[0].Text);
    EXPECT_EQ(good.Settings->AttributionKey, "secret-1");
    EXPECT_EQ(good.Settings->GameUrl, "https://example.test/app");
    EXPECT_EQ(good.Settings->Ads.AdRewardId, "r");
    EXPECT_FALSE(BuildSettings::Parse("{}").Settings->GameUrl.has_value());
}

}  // namespace
