// The game's analytics events: names, parameters and the game-type dispatch.
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/models/VeskSave.h"
#include "game/services/GameAnalytic.h"
#include "game/ui/GameManager.h"
#include "sdk/AnalyticsService.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameContext.h"

namespace {

using GameEnum::GameType;
using nlohmann::json;

// The analytics calls are static and need no scene or frames, so this derives from the plain gtest
// fixture and brings up only a game context and the stored levels.
class GameAnalyticTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The context is built before the config is loaded and goes away in TearDown, so each test
        // works on a new in-memory store.
        _context.emplace(std::make_unique<engine::MemoryPreferenceStore>());
        VeskSave::LoadVeskConfig();
        GameData& data = *VeskSave::VeskConfig.GameData;
        // Three different levels, so an event that took its level from the wrong game type would
        // show the wrong number.
        data.MaxLevelRescue = 12;
        data.MaxLevelGiant = 3;
        data.MaxLevelMatrix = 4;
    }
    void TearDown() override { _context.reset(); }

    static json Sent() { return sdk::EventLog::Current().EventsJson(); }
    // An event without parameters still carries "params" as an empty array; the comparisons are
    // exact, so leaving the member out would not match.
    static json Event(const std::string& name) {
        return json{{"service", "analytics"}, {"name", name}, {"params", json::array()}};
    }
    // Event("Weapon", "WeaponEquip", 5) gives "params": [["WeaponEquip", 5]]. The arrays are
    // spelled out with json::array because nlohmann reads a braced list of pairs that begin with a
    // string as an object. The value keeps its JSON type, so 95 and "95" are different events.
    static json Event(const std::string& name, const std::string& parameter, json value) {
        return json{{"service", "analytics"},
                    {"name", name},
                    {"params", json::array({json::array({parameter, value})})}};
    }

private:
    std::optional<test::GameContext> _context;
};

TEST_F(GameAnalyticTest, StartOfPlaySendsFunnelPlayAndWeaponInOrder) {
    // Replaces the 12 from SetUp, which shows that the level is read when the event is sent. The
    // game type is not set here, so the expected Rescue names rely on the type already in force.
    VeskSave::VeskConfig.GameData->MaxLevelRescue = 7;
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
    GameAnalytic::WeaponEquip(5);
    EXPECT_EQ(Sent(), json::array({Event("Play_Rescue_7"), Event("PlayRescue", "LevelRescue", 7),
                                   Event("Weapon", "WeaponEquip", 5)}));
}

TEST_F(GameAnalyticTest, EveryLevelEventFollowsTheGameTypeAndItsStoredLevel) {
    struct Case {
        GameType Type;
        json Expected;
    };
    // Each list is the whole log in call order. Funnel events carry the level in their name, the
    // others as a parameter. TimeDie(95) sends its seconds as the text "95", and Giant has no such
    // event, so its list is one shorter.
    const Case cases[] = {
        {GameType::Rescue,
         json::array({Event("Play_Rescue_12"), Event("PlayRescue", "LevelRescue", 12),
                      Event("Level_Win_Rescue", "LevelWinRescue", 12),
                      Event("Level_Lose_Rescue", "LevelLoseRescue", 12), Event("Lose_Rescue_12"),
                      Event("Rescue_Die_12", "TimeDieRescue", "95"), Event("i_inter"),
                      Event("Ads_Rescue_12")})},
        {GameType::Giant, json::array({Event("Play_Giant_3"), Event("PlayGiant", "LevelGiant", 3),
                                       Event("Level_Win_Giant", "LevelWinGiant", 3),
                                       Event("Level_Lose_Giant", "LevelLoseGiant", 3), Event("Lose_Giant_3"),
                                       Event("i_inter"), Event("Ads_Giant_3")})},
        {GameType::Matrix, json::array({Event("Play_Matrix_4"), Event("PlayMatrix", "LevelMatrix", 4),
                                        Event("Level_Win_Matrix", "LevelWinMatrix", 4),
                                        Event("Level_Lose_Matrix", "LevelLoseMatrix", 4),
                                        Event("Lose_Matrix_4"), Event("Matrix_Die_4", "TimeDieMatrix", "95"),
                                        Event("i_inter"), Event("Ads_Matrix_4")})},
        // A value outside the three types sends none of them; the plain "i_inter" still goes.
        {static_cast<GameType>(7), json::array({Event("i_inter")})},
    };
    for (const Case& c : cases) {
        // The log is opened anew for each case, because the expected list holds that case's events
        // only and leftovers would break the comparison.
        sdk::EventLog::Current().Open({});
        GameManager::GameType = c.Type;
        GameAnalytic::PlayLevelFunnel();
        GameAnalytic::PlayLevel();
        GameAnalytic::PlayLevelWin();
        GameAnalytic::PlayLevelLose();
        GameAnalytic::PlayLoseLevelFunnel();
        GameAnalytic::TimeDie(95);
        // InterAds sends two events: the plain "i_inter" first, then the "Ads_" funnel event,
        // which depends on the game type.
        GameAnalytic::InterAds();
        EXPECT_EQ(Sent(), c.Expected) << static_cast<int>(c.Type);
    }
}

TEST_F(GameAnalyticTest, EventsWithoutLevelTable) {
    // Zero grenades is still reported; a zero does not suppress the event.
    GameAnalytic::ThrowGrenade(0);
    GameAnalytic::WatchAds(5);
    GameAnalytic::InterClick();
    GameAnalytic::InterShowError();
    GameAnalytic::InterLoadError();
    GameAnalytic::RewardAds();
    GameAnalytic::InterRewardAds();
    GameAnalytic::OpenAds();
    EXPECT_EQ(Sent(),
              json::array({Event("ThrowGrenade", "NumberGrenade", 0), Event("WatchAds", "AdsSuccess", 5),
                           Event("i_inter_click"), Event("i_inter_error"), Event("i_inter_load_error"),
                           Event("i_reward"), Event("i_inter_reward"), Event("i_open_ads")}));
}

TEST_F(GameAnalyticTest, AFailingServiceIsLoggedAndTheGameGoesOn) {
    // The ring keeps the last 16 messages, well above the three expected here, so none is pushed
    // out before it is read.
    auto ring = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    spdlog::default_logger()->sinks().push_back(ring);
    // From here every event handed to the service throws, which stands for a service that fails in
    // the middle of play.
    sdk::AnalyticsService::SetSink([](sdk::Event) { throw std::runtime_error("service down"); });
    EXPECT_NO_THROW(GameAnalytic::PlayLevel());
    // The first event of InterAds fails too, and the second must still be tried; each one catches
    // and logs its own failure.
    EXPECT_NO_THROW(GameAnalytic::InterAds());
    // The default logger is shared by the whole process, so the ring is taken off before the
    // ASSERT below, which could leave the test early.
    spdlog::default_logger()->sinks().pop_back();
    auto lines = ring->last_formatted();
    ASSERT_EQ(lines.size(), 3u);  // PlayLevel, then both events of InterAds
    EXPECT_NE(lines[0].find("GameAnalytic.PlayLevel: service down"), std::string::npos);
    EXPECT_NE(lines[2].find("GameAnalytic.PlayAdsLevelFunnel: service down"), std::string::npos);
}

}  // namespace
