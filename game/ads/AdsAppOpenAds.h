#pragma once
// The app-open advertisement of the second advertising service: shown once at start-up from the
// second launch on, and on each return from the background, with a cooling-off interval after an
// advertisement shown on a return. Never while an interstitial or rewarded advertisement is on
// screen (or within a second of its close), never when the remote switch is off, never with an
// advertisement loaded 4 hours ago or more.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"
#include "sdk/AppOpenAd.h"

class AdsAppOpenAds : public SingletonGame<AdsAppOpenAds> {
public:
    using Clock = std::chrono::system_clock;
    static constexpr const char* CounterKey = "is_ads_open_ads";
    static constexpr std::chrono::hours MaxAge{4};

    bool IsOff = false;
    int CappingTime = 30;  // seconds of game time
    std::string AdUnitId;  // from the build settings when left empty

    std::shared_ptr<sdk::AppOpenAd> ad;
    bool isShowingAd = false;
    Clock::time_point loadTime{};

    // The clock the advertisement's age is measured on (UTC).
    static inline std::function<Clock::time_point()> UtcNow = [] { return Clock::now(); };

    bool IsAdAvailable() const;
    // This is at least the second start of the behaviour, over all launches.
    bool IsCanOpen() const;

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void ShowAdIfAvailable();

private:
    void RequestAd(bool show);
    engine::Routine ShowRoutine();
    engine::Routine CappingRoutine();

    bool _isLoading = false;
    bool _isCapping = false;
    bool _showAsked = false;
    int _loadSerial = 0;  // an answer to an earlier request is dropped
};
