/*
 * Loads an app-open advertisement and shows it on one of two paths. Start loads with the show flag
 * set, so the answer itself may open the advertisement; OnApplicationPause goes through a short
 * routine instead. Both end in ShowAdIfAvailable, which checks its conditions before it subscribes
 * to the advertisement's events. Closing or failing to present drops the advertisement and loads
 * the next one without showing it.
 */
#include "game/ads/AdsAppOpenAds.h"

#include "engine/core/Log.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/ads/AdsManager.h"
#include "game/services/GameAnalytic.h"
#include "game/services/RemoteConfigExecute.h"
#include "sdk/AppOpenAdService.h"

bool AdsAppOpenAds::IsAdAvailable() const {
    return ad != nullptr && UtcNow() - loadTime < MaxAge;
}

bool AdsAppOpenAds::IsCanOpen() const {
    // Start adds one before the answer is read: from a stored 0 the first start reads 1 and fails,
    // the second reads 2 and passes.
    return engine::PlayerPrefs::GetInt(CounterKey) > 1;
}

void AdsAppOpenAds::Awake() {
    SingletonGame<AdsAppOpenAds>::Awake();
    if (AdUnitId.empty())
        AdUnitId = AdsManager::Settings().AdAppOpenId;
}

void AdsAppOpenAds::Start() {
    if (IsOff)
        return;
    engine::PlayerPrefs::SetInt(CounterKey, engine::PlayerPrefs::GetInt(CounterKey) + 1);
    RequestAd(true);
}

void AdsAppOpenAds::RequestAd(bool show) {
    // Numbers the request so that only the newest answer counts: if request 1 is still pending
    // when 2 is sent, the answer to 1 finds 2 here and is dropped.
    const int serial = ++_loadSerial;
    engine::Ref<AdsAppOpenAds> self(this);
    sdk::AppOpenAdService::Load(
        AdUnitId, [self, serial, show](std::shared_ptr<sdk::AppOpenAd> loaded, std::string error) {
            if (!self || serial != self->_loadSerial)
                return;
            if (!loaded) {
                engine::Log::Info("Failed to load the ad. (reason: {})", error);
                return;
            }
            self->ad = std::move(loaded);
            // No show has been asked of this new advertisement; a flag left set by the previous
            // one would make ShowAdIfAvailable return at once.
            self->_showAsked = false;
            self->loadTime = UtcNow();
            if (show && self->IsCanOpen()) {
                self->_isLoading = true;
                self->ShowAdIfAvailable();
            }
        });
}

void AdsAppOpenAds::ShowAdIfAvailable() {
    if (IsOff || !IsAdAvailable() || isShowingAd || !ad || _showAsked)
        return;
    if (const AdsManager* ads = AdsManager::Existing(); ads && ads->IsInterShowing())
        return;
    if (!RemoteConfigExecute::IsOnAOA())
        return;
    engine::Ref<AdsAppOpenAds> self(this);
    // One show per loaded advertisement: its notifications come a frame later.
    _showAsked = true;
    sdk::AppOpenAd& shown = *ad;
    shown.OnAdDidPresentFullScreenContent += [self] {
        if (!self)
            return;
        engine::Log::Info("Displayed app open ad");
        self->isShowingAd = true;
        // _isLoading marks the start-up show, which starts no cooling-off interval; on a return
        // ShowRoutine has cleared it beforehand.
        if (!self->_isLoading) {
            self->_isCapping = true;
            self->StartRoutine("CappingRoutine", self->CappingRoutine());
        }
    };
    shown.OnAdDidDismissFullScreenContent += [self] {
        if (!self)
            return;
        engine::Log::Info("Closed app open ad");
        self->ad.reset();
        self->isShowingAd = false;
        self->RequestAd(false);
    };
    shown.OnAdFailedToPresentFullScreenContent += [self](const std::string& error) {
        if (!self)
            return;
        engine::Log::Info("Failed to present the ad (reason: {})", error);
        self->ad.reset();
        self->RequestAd(false);
        GameAnalytic::OpenAds();
    };
    shown.OnAdDidRecordImpression += [] { engine::Log::Info("Recorded ad impression"); };
    shown.OnAdPaid += [](const std::string& currency, long long value) {
        engine::Log::Info("Received paid event. (currency: {}, value: {}", currency, value);
    };
    shown.Show();
}

void AdsAppOpenAds::OnApplicationPause(bool paused) {
    if (paused || _isCapping)
        return;
    // A second return within the 0.2 seconds restarts the wait instead of leaving two routines
    // pending.
    StopRoutine("ShowRoutine");
    StartRoutine("ShowRoutine", ShowRoutine());
}

engine::Routine AdsAppOpenAds::ShowRoutine() {
    co_await engine::WaitForSeconds{0.2f};
    _isLoading = false;
    ShowAdIfAvailable();
}

engine::Routine AdsAppOpenAds::CappingRoutine() {
    co_await engine::WaitForSeconds{static_cast<float>(CappingTime)};
    _isCapping = false;
}
