// The install-attribution service stand-in.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>

#include "sdk/AttributionService.h"
#include "sdk/EventLog.h"

namespace {

using sdk::AttributionService;

// The service keeps its state in statics, so Reset runs on both sides of each test; a started
// service would otherwise break the first check of the next.
class AttributionServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        AttributionService::Reset();
        sdk::EventLog::Current().Open({});
    }
    void TearDown() override {
        AttributionService::Reset();
        sdk::EventLog::Current().Close();
    }
};

TEST_F(AttributionServiceTest, StartsOnlyAfterInitialisationWithAKeyAndReportsAnOrganicInstall) {
    // Starting before InitSDK is ignored without an exception.
    AttributionService::StartSDK();
    EXPECT_FALSE(AttributionService::IsStarted());

    std::map<std::string, std::string> conversion;
    std::string failure;
    sdk::ConversionListener listener;
    listener.OnConversionDataSuccess = [&](const std::map<std::string, std::string>& d) { conversion = d; };
    listener.OnConversionDataFail = [&](std::string_view e) { failure = e; };

    // A refused start is reported through the failure callback and leaves the service stopped. A
    // later InitSDK can follow without a Reset in between.
    AttributionService::InitSDK("", "", listener);
    AttributionService::StartSDK();
    EXPECT_FALSE(AttributionService::IsStarted());
    EXPECT_EQ(failure, "no developer key");

    AttributionService::InitSDK("dev-key", "", listener);
    AttributionService::StartSDK();
    EXPECT_TRUE(AttributionService::IsStarted());
    EXPECT_EQ(conversion.at("af_status"), "Organic");
}

TEST_F(AttributionServiceTest, EventsGoToTheLogWithTheirTextValues) {
    // SetUp has just reset the service and nothing has started it, so events reach the log even
    // before a start.
    AttributionService::SendEvent("af_rewarded_ad_displayed", {{"af_currency", "USD"}});
    const auto& events = sdk::EventLog::Current().Events();
    ASSERT_EQ(events.size(), 1u);
    // Comparing the whole JSON also fixes its shape: params is a list of [name, value] pairs, not
    // an object.
    EXPECT_EQ(
        sdk::ToJson(events[0]),
        nlohmann::json::parse(
            R"({"service":"attribution","name":"af_rewarded_ad_displayed","params":[["af_currency","USD"]]})"));
}

}  // namespace
