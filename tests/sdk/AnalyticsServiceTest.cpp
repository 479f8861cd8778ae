// The analytics service: its name and value rules, collection switch and where events go.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "sdk/AnalyticsService.h"
#include "sdk/EventLog.h"

namespace {

using sdk::AnalyticsService;

// The collection switch, the sink and the current log are static state that outlives a test. They
// are reset both before and after each one, so a test that turns collection off or replaces the
// sink cannot affect the next.
class AnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        sdk::EventLog::Current().Open({});
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        // With an empty sink, events go to the current EventLog, which is where Sent() reads them.
        // Open({}) gives that log no file outputs, only its list in memory.
        AnalyticsService::SetSink({});
    }
    void TearDown() override {
        AnalyticsService::SetAnalyticsCollectionEnabled(true);
        AnalyticsService::SetSink({});
        sdk::EventLog::Current().Close();
    }
    static const std::vector<sdk::Event>& Sent() { return sdk::EventLog::Current().Events(); }
};

TEST_F(AnalyticsServiceTest, EachFormKeepsItsParameterTypes) {
    AnalyticsService::LogEvent("Play_Rescue_7");
    // The int 7 is stored as a long long, while "95" stays text although it looks like a number.
    // The vector form can mix types within one event and keeps the order of its parameters.
    AnalyticsService::LogEvent("PlayRescue", "LevelRescue", 7);
    AnalyticsService::LogEvent("Rescue_Die_12", "TimeDieRescue", "95");
    AnalyticsService::LogEvent(
        "ad_impression", std::vector<sdk::EventParameter>{{"value", 0.5}, {"currency", std::string("USD")}});
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_TRUE(Sent()[0].Params.empty());
    EXPECT_EQ(Sent()[1].Params[0].Value, sdk::EventValue(7LL));
    EXPECT_EQ(Sent()[2].Params[0].Value, sdk::EventValue(std::string("95")));
    EXPECT_EQ(Sent()[3].Params[0].Value, sdk::EventValue(0.5));
    EXPECT_EQ(Sent()[3].Params[1].Name, "currency");
    for (const auto& e : Sent()) EXPECT_EQ(e.Service, "analytics");
}

TEST_F(AnalyticsServiceTest, NameRules) {
    struct Case {
        std::string Name;
        bool Valid;
    };
    // The rows cover the length limit (40 passes, 41 fails), the first character, which must be a
    // letter, the characters allowed after it, and the reserved prefixes firebase_, ga_ and
    // google_.
    const Case cases[] = {
        {"Play_Rescue_1", true},       {"i_inter", true},     {std::string(40, 'a'), true},
        {std::string(41, 'a'), false}, {"", false},           {"1st_level", false},
        {"_leading", false},           {"has space", false},  {"dash-ed", false},
        {"firebase_event", false},     {"ga_session", false}, {"google_x", false},
    };
    // IsValidName and LogEvent must agree on every row: a name the first refuses makes the second
    // throw.
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsService::IsValidName(c.Name), c.Valid) << c.Name;
        if (c.Valid)
            EXPECT_NO_THROW(AnalyticsService::LogEvent(c.Name)) << c.Name;
        else
            EXPECT_THROW(AnalyticsService::LogEvent(c.Name), std::invalid_argument) << c.Name;
    }
}

TEST_F(AnalyticsServiceTest, RejectsBadParametersAndRecordsNothingOfTheEvent) {
    EXPECT_THROW(AnalyticsService::LogEvent("Weapon", "bad name", 1), std::invalid_argument);
    EXPECT_THROW(AnalyticsService::LogEvent("Weapon", "Text", std::string(101, 'x')), std::invalid_argument);
    std::vector<sdk::EventParameter> many(26, {"p", 1LL});
    EXPECT_THROW(AnalyticsService::LogEvent("Weapon", many), std::invalid_argument);
    // All three events had a valid name and failed on their parameters, so everything is checked
    // before anything is recorded. A text of 100 characters passes where 101 did not.
    EXPECT_TRUE(Sent().empty());
    EXPECT_NO_THROW(AnalyticsService::LogEvent("Weapon", "Text", std::string(100, 'x')));
}

TEST_F(AnalyticsServiceTest, CollectionOffChecksButRecordsNothing) {
    AnalyticsService::SetAnalyticsCollectionEnabled(false);
    AnalyticsService::LogEvent("PlayRescue", "LevelRescue", 1);
    // The rules apply even with collection off, so a bad name shows up whatever the switch says.
    EXPECT_THROW(AnalyticsService::LogEvent("bad name"), std::invalid_argument);
    EXPECT_TRUE(Sent().empty());
    AnalyticsService::SetAnalyticsCollectionEnabled(true);
    AnalyticsService::LogEvent("PlayRescue", "LevelRescue", 1);
    // Only the second PlayRescue is there: an event sent while collection was off is dropped, not
    // held back until it is on again.
    EXPECT_EQ(Sent().size(), 1u);
}

TEST_F(AnalyticsServiceTest, AReplacedSinkReceivesTheEventsInsteadOfTheLog) {
    std::vector<std::string> names;
    // The sink takes the place of the log and is not an extra receiver, so Sent() stays empty.
    AnalyticsService::SetSink([&](sdk::Event e) { names.push_back(e.Name); });
    AnalyticsService::LogEvent("i_reward");
    EXPECT_EQ(names, std::vector<std::string>{"i_reward"});
    EXPECT_TRUE(Sent().empty());
}

}  // namespace
