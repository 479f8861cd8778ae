#pragma once
// The game's one front to the advertising mediation service: it starts the service, keeps a
// rewarded and an interstitial advertisement loaded, shows them on request, keeps the banner at the
// bottom of the screen, turns a reward into a call of the requesting screen's action and reports
// advertising and revenue events.
//
// A reward is paid at most once per advertisement shown for it: a second reward notification for
// the same show, a close without a reward, or a second request while one advertisement is still
// opening or on screen pays nothing more. The manager lives with its scene and lets go of the
// service's notifications when it goes, so a late notification never pays into a screen that is gone.
#include <functional>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "game/ads/AdsSettings.h"
#include "game/foundation/SingletonGame.h"
#include "sdk/MediationService.h"

class AdsManager : public SingletonGame<AdsManager> {
public:
    bool IsOff = false;
    std::string AdRewardId;
    std::string AdInterId;
    std::string AdBannerId;
    // The requesting screen's reward action; kept after use and replaced by the next request that
    // passes one.
    std::function<void(int)> RewardCallback;

    // The build settings every manager starts from (unit identifiers left empty on the object).
    static void Configure(AdsSettings settings);
    static const AdsSettings& Settings();

    void ShowRewardVideo(int id, std::function<void(int)> action = nullptr);
    void ShowInterReward(int id, std::function<void(int)> action = nullptr);
    void ShowInter();
    void ShowInterNoCapping();
    bool IsVideoAvailable() const;
    bool IsInterAvailable() const;
    // From the display of a full-screen advertisement until 1 second of game time after its close.
    bool IsInterShowing() const { return _isInterShowing; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSdkInitialized();
    void InitVideoAds();
    void InitInter();
    void InitBanner();
    void ShowBanner();
    void InitAdRevenue();
    void CheckLoadReward();
    void CheckLoadInters();
    void ShowInterstitialNow();
    void StartClearInterShowing();
    engine::Routine ClearInterShowing();
    void Unsubscribe();
    void OnAdRevenuePaidEvent(const sdk::AdInfo& info);

    int _id = 0;
    bool _isInterReward = false;
    bool _isInterShowing = false;
    bool _rewardOwed = false;   // the advertisement on screen may still pay one reward
    bool _showPending = false;  // a show was asked for and its advertisement has not closed
    bool _subscribed = false;
    std::vector<std::function<void()>> _unsubscribers;
};
