/*
 * Turns game moments into analytics events, each sent inside Guard. The level events first ask
 * CurrentType for the game type's word and stored level, then build their event and parameter
 * names from that word. Nothing is kept between calls, so an event about a level just played has
 * to be sent before the stored level moves on.
 */
#include "game/services/GameAnalytic.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "game/models/GameModels.h"
#include "game/session/GameSession.h"
#include "sdk/AnalyticsService.h"

namespace {

using GameEnum::GameType;

// Names and stored level of one game type; the dispatch tests Matrix first, then Giant, then Rescue,
// and any other value sends nothing.
struct TypeNames {
    // Goes into the event names letter for letter, so a new spelling here means new event names.
    std::string_view Word;  // "Rescue", "Giant", "Matrix"
    int Level;
};

// Reads the session and the saved data afresh on each call. The callers run it inside their
// guarded lambda, so an exception from either read is logged as well.
std::optional<TypeNames> CurrentType() {
    const GameData& data = GameModels::GetData();
    const GameType type = GameSession::Current().GameType;
    if (type == GameType::Matrix)
        return TypeNames{"Matrix", data.MaxLevelMatrix};
    if (type == GameType::Giant)
        return TypeNames{"Giant", data.MaxLevelGiant};
    if (type == GameType::Rescue)
        return TypeNames{"Rescue", data.MaxLevelRescue};
    return std::nullopt;
}

std::string Join(std::string_view a, std::string_view b) {
    return std::string(a).append(b);
}

// Runs `send` at once on the caller's stack. Exceptions derived from std::exception end here with
// a log line that names the operation; other thrown types pass through to the caller.
template <class Fn>
void Guard(std::string_view what, Fn&& send) {
    try {
        send();
    } catch (const std::exception& e) {
        engine::Log::Error("GameAnalytic.{}: {}", what, e.what());
    }
}

}  // namespace

// The level is part of the name: Rescue at stored level 7 sends "Play_Rescue_7", so each level is
// an event of its own.
void GameAnalytic::PlayLevelFunnel() {
    Guard("PlayLevelFunnel", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Play_", t->Word) + "_" + std::to_string(t->Level));
    });
}

// Here the level is a parameter instead: Rescue at level 7 sends "PlayRescue" with "LevelRescue" =
// 7, one event name for the whole game type.
void GameAnalytic::PlayLevel() {
    Guard("PlayLevel", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Play", t->Word), Join("Level", t->Word), t->Level);
    });
}

void GameAnalytic::WeaponEquip(int id) {
    Guard("WeaponEquip", [id] { sdk::AnalyticsService::LogEvent("Weapon", "WeaponEquip", id); });
}

void GameAnalytic::PlayLevelWin() {
    Guard("PlayLevelWin", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Level_Win_", t->Word), Join("LevelWin", t->Word), t->Level);
    });
}

void GameAnalytic::PlayLevelLose() {
    Guard("PlayLevelLose", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Level_Lose_", t->Word), Join("LevelLose", t->Word),
                                            t->Level);
    });
}

void GameAnalytic::PlayLoseLevelFunnel() {
    Guard("PlayLoseLevelFunnel", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Lose_", t->Word) + "_" + std::to_string(t->Level));
    });
}

// The word leads the name here: a loss after 95 seconds in Rescue level 7 sends "Rescue_Die_7"
// with "TimeDieRescue" = "95".
void GameAnalytic::TimeDie(int time) {
    Guard("TimeDie", [time] {
        auto t = CurrentType();
        // The test for a missing type has to come first, as the second half reads through the
        // optional.
        if (!t || t->Word == "Giant")
            return;
        sdk::AnalyticsService::LogEvent(Join(t->Word, "_Die_") + std::to_string(t->Level),
                                        Join("TimeDie", t->Word), std::to_string(time));
    });
}

void GameAnalytic::ThrowGrenade(int number) {
    Guard("ThrowGrenade",
          [number] { sdk::AnalyticsService::LogEvent("ThrowGrenade", "NumberGrenade", number); });
}

void GameAnalytic::WatchAds(int id) {
    Guard("WatchAds", [id] { sdk::AnalyticsService::LogEvent("WatchAds", "AdsSuccess", id); });
}

void GameAnalytic::InterClick() {
    Guard("InterClick", [] { sdk::AnalyticsService::LogEvent("i_inter_click"); });
}

// The two events have separate guards, so a failure of the first is logged and the funnel event,
// such as "Ads_Rescue_7", is still tried.
void GameAnalytic::InterAds() {
    Guard("InterAds", [] { sdk::AnalyticsService::LogEvent("i_inter"); });
    PlayAdsLevelFunnel();
}

void GameAnalytic::PlayAdsLevelFunnel() {
    Guard("PlayAdsLevelFunnel", [] {
        if (auto t = CurrentType())
            sdk::AnalyticsService::LogEvent(Join("Ads_", t->Word) + "_" + std::to_string(t->Level));
    });
}

void GameAnalytic::InterShowError() {
    Guard("InterShowError", [] { sdk::AnalyticsService::LogEvent("i_inter_error"); });
}

void GameAnalytic::InterLoadError() {
    Guard("InterLoadError", [] { sdk::AnalyticsService::LogEvent("i_inter_load_error"); });
}

void GameAnalytic::RewardAds() {
    Guard("RewardAds", [] { sdk::AnalyticsService::LogEvent("i_reward"); });
}

void GameAnalytic::InterRewardAds() {
    Guard("InterRewardAds", [] { sdk::AnalyticsService::LogEvent("i_inter_reward"); });
}

void GameAnalytic::OpenAds() {
    Guard("OpenAds", [] { sdk::AnalyticsService::LogEvent("i_open_ads"); });
}
