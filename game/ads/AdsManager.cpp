/*
 * Drives the mediation service's rewarded, interstitial and banner advertisements. OnEnable
 * subscribes and initialises the service, whose answer connects the handlers, starts the loads and
 * shows the banner. A show request sets _showPending, which turns further requests away until the
 * service reports the advertisement hidden or failed to display. _rewardOwed records whether that
 * show has a reward to pay: the reward report settles it for a rewarded advertisement, the close
 * for an interstitial shown in its place.
 */
#include "game/ads/AdsManager.h"

#include <exception>
#include <map>

#include "engine/core/Log.h"
#include "game/ads/AdsCapping.h"
#include "game/services/GameAnalytic.h"
#include "sdk/AnalyticsService.h"
#include "sdk/AttributionService.h"

namespace {

// A function-local static is built on first use, so the settings exist however early Configure is
// called.
AdsSettings& Configured() {
    static AdsSettings settings;
    return settings;
}

// The attribution events of the ad funnel carry one value; a failing service is logged and the
// game goes on.
void SendAttribution(const char* name) {
    try {
        sdk::AttributionService::SendEvent(name, {{"af_currency", "USD"}});
    } catch (const std::exception& e) {
        engine::Log::Error("AdsManager: attribution event {}: {}", name, e.what());
    }
}

}  // namespace

// Has to run before Awake to supply the unit ids, because Awake copies them; the key and the
// platform are read later, at their use.
void AdsManager::Configure(AdsSettings settings) {
    Configured() = std::move(settings);
}

const AdsSettings& AdsManager::Settings() {
    return Configured();
}

void AdsManager::Awake() {
    SingletonGame<AdsManager>::Awake();
    const AdsSettings& s = Configured();
    // An id already set on the component wins; the settings only fill the empty ones.
    if (AdRewardId.empty())
        AdRewardId = s.AdRewardId;
    if (AdInterId.empty())
        AdInterId = s.AdInterId;
    if (AdBannerId.empty())
        AdBannerId = s.AdBannerId;
}

void AdsManager::OnEnable() {
    if (IsOff)
        return;
    engine::Ref<AdsManager> self(this);
    // Subscribed before InitializeSdk, so an answer given during that very call is not missed.
    const engine::Event<>::Id id = sdk::MediationService::SdkInitialized().Subscribe([self] {
        if (self)
            self->OnSdkInitialized();
    });
    _unsubscribers.push_back([id] { sdk::MediationService::SdkInitialized().Unsubscribe(id); });
    sdk::MediationService::SetSdkKey(Configured().SdkKey);
    sdk::MediationService::InitializeSdk();
}

void AdsManager::OnDisable() {
    Unsubscribe();
    // The repeating load checks capture a bare this, so they are stopped along with the
    // subscriptions.
    CancelInvoke();
}

void AdsManager::Unsubscribe() {
    for (auto& unsubscribe : _unsubscribers) unsubscribe();
    _unsubscribers.clear();
    // Lets a manager that is enabled again set itself up at the next initialisation answer.
    _subscribed = false;
}

void AdsManager::OnSdkInitialized() {
    // Another scene's manager initialising the service again says so to every manager: set up once.
    if (_subscribed)
        return;
    _subscribed = true;
    InitVideoAds();
    InitInter();
    InitBanner();
    // Comes after InitBanner, which creates the banner that this shows.
    ShowBanner();
    InitAdRevenue();
}

namespace {

// Subscribes `handler` to `event` for this manager's unit only, while the manager lives.
template <class... Args, class Handler>
void Listen(AdsManager* manager, engine::Event<std::string, Args...>& event, const std::string* unit,
            std::vector<std::function<void()>>& unsubscribers, Handler handler) {
    engine::Ref<AdsManager> self(manager);
    const auto id = event.Subscribe([self, unit, handler](const std::string& adUnit, Args... args) {
        // unit points at an id field inside the manager, so self is tested first and the pointer
        // is not read once the manager is gone. A null unit accepts events of every unit.
        if (self && (unit == nullptr || adUnit == *unit))
            handler(*self.Get(), args...);
    });
    // Holds the event by reference, so the service's event objects must outlive this manager's
    // subscriptions.
    unsubscribers.push_back([&event, id] { event.Unsubscribe(id); });
}

}  // namespace

void AdsManager::InitVideoAds() {
    sdk::AdUnitEvents& rewarded = sdk::MediationService::Rewarded();
    const std::string* unit = &AdRewardId;
    Listen(this, rewarded.Loaded, unit, _unsubscribers,
           [](AdsManager&, const sdk::AdInfo&) { SendAttribution("af_rewarded_api_called"); });
    Listen(this, rewarded.LoadFailed, unit, _unsubscribers,
           [](AdsManager& m, const sdk::AdError&) { m.CheckLoadReward(); });
    Listen(this, rewarded.Displayed, unit, _unsubscribers, [](AdsManager& m, const sdk::AdInfo&) {
        GameAnalytic::RewardAds();
        m._isInterShowing = true;
        // Stops the clearing left by an earlier close. If one advertisement closes at 0 s and the
        // next appears at 0.5 s, the flag would otherwise drop at 1 s with the second still on
        // screen.
        m.StopRoutine("ClearInterShowing");
        SendAttribution("af_rewarded_ad_displayed");
    });
    Listen(this, rewarded.DisplayFailed, unit, _unsubscribers,
           [](AdsManager& m, const sdk::AdError& error, const sdk::AdInfo&) {
               engine::Log::Warn("AdsManager: rewarded advertisement failed to display: {}", error.Message);
               // No close is awaited after a failed display, so the block is lifted here; left
               // set, it would turn away later show requests.
               m._showPending = false;
               m._rewardOwed = false;
               sdk::MediationService::LoadRewardedAd(m.AdRewardId);
           });
    Listen(this, rewarded.Hidden, unit, _unsubscribers, [](AdsManager& m, const sdk::AdInfo&) {
        // _rewardOwed is left as it is, so a reward reported after the close can still be paid.
        m._showPending = false;
        sdk::MediationService::LoadRewardedAd(m.AdRewardId);
        m.StartClearInterShowing();
    });
    Listen(this, rewarded.ReceivedReward, unit, _unsubscribers, [](AdsManager& m, const sdk::AdInfo&) {
        // ShowRewardVideo sets the debt once per show: the first report pays and clears it, and a
        // repeat stops here.
        if (!m._rewardOwed) {
            engine::Log::Warn("AdsManager: a second reward for one advertisement (reward {}) is not paid",
                              m._id);
            return;
        }
        m._rewardOwed = false;
        GameAnalytic::WatchAds(m._id);
        if (m.RewardCallback)
            m.RewardCallback(m._id);
    });
    // Requested last, with the handlers in place to receive the answer.
    sdk::MediationService::LoadRewardedAd(AdRewardId);
}

void AdsManager::CheckLoadReward() {
    if (sdk::MediationService::IsRewardedAdReady(AdRewardId))
        return;
    // Replaces the timer instead of adding one, so repeated load failures leave a single check
    // running, due 6 seconds after the latest request. Once an advertisement is ready the timer
    // keeps running, but its checks return early.
    CancelInvoke("CheckLoadReward");
    InvokeRepeating("CheckLoadReward", 6, 6, [this] { CheckLoadReward(); });
    sdk::MediationService::LoadRewardedAd(AdRewardId);
}

void AdsManager::InitInter() {
    sdk::AdUnitEvents& inter = sdk::MediationService::Interstitial();
    const std::string* unit = &AdInterId;
    Listen(this, inter.Loaded, unit, _unsubscribers,
           [](AdsManager&, const sdk::AdInfo&) { SendAttribution("af_inters_api_called"); });
    Listen(this, inter.LoadFailed, unit, _unsubscribers, [](AdsManager& m, const sdk::AdError&) {
        m.CheckLoadInters();
        GameAnalytic::InterLoadError();
    });
    Listen(this, inter.Displayed, unit, _unsubscribers, [](AdsManager& m, const sdk::AdInfo&) {
        GameAnalytic::InterAds();
        // Starts on the next interstitial while this one is on screen, unless the service already
        // reports one ready.
        m.CheckLoadInters();
        m._isInterShowing = true;
        m.StopRoutine("ClearInterShowing");
        SendAttribution("af_inters_displayed");
    });
    Listen(this, inter.DisplayFailed, unit, _unsubscribers,
           [](AdsManager& m, const sdk::AdError& error, const sdk::AdInfo&) {
               engine::Log::Warn("AdsManager: interstitial failed to display: {}", error.Message);
               m._showPending = false;
               m._rewardOwed = false;
               m.CheckLoadInters();
               GameAnalytic::InterShowError();
           });
    Listen(this, inter.Hidden, unit, _unsubscribers, [](AdsManager& m, const sdk::AdInfo&) {
        // The block is lifted and the debt cleared before the callback runs, so a show started
        // inside the callback is not refused and keeps its own debt.
        m._showPending = false;
        if (m._isInterReward) {
            // One reward per interstitial shown for it, however often the close is reported.
            if (m._rewardOwed) {
                m._rewardOwed = false;
                if (m.RewardCallback)
                    m.RewardCallback(m._id);
                GameAnalytic::InterRewardAds();
            }
        } else {
            GameAnalytic::InterAds();
        }
        m.CheckLoadInters();
        m.StartClearInterShowing();
    });
    // The first check comes with no delay. If nothing is ready, it swaps this 10-second timer for
    // the 6-second one; otherwise the 10-second rhythm stays until a check finds none ready.
    InvokeRepeating("CheckLoadInters", 0, 10, [this] { CheckLoadInters(); });
}

void AdsManager::CheckLoadInters() {
    if (sdk::MediationService::IsInterstitialReady(AdInterId))
        return;
    CancelInvoke("CheckLoadInters");
    InvokeRepeating("CheckLoadInters", 6, 6, [this] { CheckLoadInters(); });
    sdk::MediationService::LoadInterstitial(AdInterId);
}

void AdsManager::InitBanner() {
    sdk::BannerEvents& banner = sdk::MediationService::Banner();
    Listen(this, banner.Loaded, &AdBannerId, _unsubscribers,
           [](AdsManager&, const sdk::AdInfo&) { engine::Log::Info("Banner ad loaded"); });
    Listen(this, banner.LoadFailed, &AdBannerId, _unsubscribers, [](AdsManager&, const sdk::AdError& error) {
        engine::Log::Info(
            "Banner ad failed to load with error code: {}",
            error.Code == sdk::MediationService::NoFillCode ? "NoFill" : std::to_string(error.Code));
    });
    Listen(this, banner.Clicked, &AdBannerId, _unsubscribers,
           [](AdsManager&, const sdk::AdInfo&) { engine::Log::Info("Banner ad clicked"); });
    sdk::MediationService::CreateBanner(AdBannerId);
    sdk::MediationService::SetBannerBackgroundColor(AdBannerId, engine::Color::black());
}

void AdsManager::ShowBanner() {
    sdk::MediationService::ShowBanner(AdBannerId);
}

void AdsManager::InitAdRevenue() {
    // One handler serves four events, subscribed with a null unit so that revenue is reported
    // whatever unit earned it.
    auto report = [](AdsManager& m, const sdk::AdInfo& info) { m.OnAdRevenuePaidEvent(info); };
    Listen(this, sdk::MediationService::Interstitial().RevenuePaid, nullptr, _unsubscribers, report);
    Listen(this, sdk::MediationService::Rewarded().RevenuePaid, nullptr, _unsubscribers, report);
    Listen(this, sdk::MediationService::Banner().RevenuePaid, nullptr, _unsubscribers, report);
    Listen(this, sdk::MediationService::MRecRevenuePaid(), nullptr, _unsubscribers, report);
}

void AdsManager::OnAdRevenuePaidEvent(const sdk::AdInfo& info) {
    // A standard exception from the analytics service is logged here and does not travel back into
    // the event that called the handler.
    try {
        sdk::AnalyticsService::LogEvent("ad_impression", {{"ad_platform", Configured().Platform},
                                                          {"ad_source", info.NetworkName},
                                                          {"ad_unit_name", info.AdUnitIdentifier},
                                                          {"ad_format", info.Placement},
                                                          {"value", info.Revenue},
                                                          {"currency", std::string("USD")}});
    } catch (const std::exception& e) {
        engine::Log::Error("AdsManager: ad_impression: {}", e.what());
    }
}

void AdsManager::ShowRewardVideo(int id, std::function<void(int)> action) {
    if (_showPending) {
        engine::Log::Debug("AdsManager: an advertisement is already opening; reward {} not asked again", id);
        return;
    }
    if (!sdk::MediationService::IsRewardedAdReady(AdRewardId)) {
        // With no rewarded advertisement ready, an interstitial stands in and pays the same id and
        // callback when it closes.
        ShowInterReward(id, std::move(action));
        return;
    }
    _id = id;
    // A null action leaves the previously stored callback in place, and it will receive the new
    // id.
    if (action)
        RewardCallback = std::move(action);
    if (sdk::MediationService::IsRewardedAdReady(AdRewardId)) {
        _showPending = true;
        _rewardOwed = true;
        sdk::MediationService::ShowRewardedAd(AdRewardId);
        SendAttribution("af_rewarded_ad_eligible");
    }
}

void AdsManager::ShowInterReward(int id, std::function<void(int)> action) {
    if (_showPending)
        return;
    _id = id;
    // Tells the Hidden handler to pay on close, since this handler set has no reward report for
    // interstitials.
    _isInterReward = true;
    if (action)
        RewardCallback = std::move(action);
    // With nothing ready the request ends here: neither the block nor the debt is set, so a later
    // request is free to try again.
    if (!sdk::MediationService::IsInterstitialReady(AdInterId)) {
        engine::Log::Debug("AdsManager: no advertisement ready for reward {}", id);
        return;
    }
    _showPending = true;
    _rewardOwed = true;
    sdk::MediationService::ShowInterstitial(AdInterId);
    SendAttribution("af_inters_ad_eligible");
}

void AdsManager::ShowInter() {
    // A request while another advertisement opens would take that one's reward away.
    if (_showPending)
        return;
    // Marks a plain show, so that its close pays no reward.
    _id = 0;
    _isInterReward = false;
    // The flag starts false and is first raised by AdsCapping::Start, so until then this method
    // shows nothing.
    if (!AdsCapping::IsCanShowInter)
        return;
    if (!sdk::MediationService::IsInterstitialReady(AdInterId)) {
        // Too late for this request, but it asks for a load so that a later one may succeed.
        CheckLoadInters();
        return;
    }
    ShowInterstitialNow();
    // The interval begins only when a show was really requested; a refusal above costs no waiting
    // time.
    if (AdsCapping* capping = AdsCapping::Existing())
        capping->Capping();
    SendAttribution("af_inters_ad_eligible");
}

// Neither reads nor starts the capping interval; the pending and readiness checks still apply.
void AdsManager::ShowInterNoCapping() {
    if (_showPending)
        return;
    _id = 0;
    _isInterReward = false;
    if (!sdk::MediationService::IsInterstitialReady(AdInterId)) {
        CheckLoadInters();
        return;
    }
    ShowInterstitialNow();
    SendAttribution("af_inters_ad_eligible");
}

void AdsManager::ShowInterstitialNow() {
    GameAnalytic::InterClick();
    _showPending = true;
    // Clears a debt left by a rewarded advertisement that closed without its reward.
    _rewardOwed = false;
    sdk::MediationService::ShowInterstitial(AdInterId);
}

bool AdsManager::IsVideoAvailable() const {
    return sdk::MediationService::IsRewardedAdReady(AdRewardId);
}

bool AdsManager::IsInterAvailable() const {
    return sdk::MediationService::IsInterstitialReady(AdInterId);
}

void AdsManager::StartClearInterShowing() {
    StartRoutine("ClearInterShowing", ClearInterShowing());
}

engine::Routine AdsManager::ClearInterShowing() {
    // The flag outlasts the close by a second because AdsAppOpenAds tries to show 0.2 seconds
    // after a return to the game; cleared at once, it would let an app-open advertisement follow
    // directly on this one.
    co_await engine::WaitForSeconds{1.0f};
    _isInterShowing = false;
}
