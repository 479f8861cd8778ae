/*
 * Loads app-open ads and presents them full screen. Load fixes the fill when it is called and
 * answers later through MainThread with an ad or an error. Show opens the ad on AdScreen at most
 * once, and reports success, refusal and dismissal through the same queue rather than from inside
 * the call.
 */
#include "sdk/AppOpenAdService.h"

#include "sdk/AdCreatives.h"
#include "sdk/AdScreen.h"
#include "sdk/AdSimulator.h"
#include "sdk/MainThread.h"

namespace sdk {

namespace {
// The stand-in figure of one impression: 0.004 US dollars in micros.
constexpr long long ImpressionMicros = 4000;
}  // namespace

void AppOpenAdService::Load(const std::string& unitId, LoadCompletion completion) {
    const AdFill fill = AdSimulator::Current().AppOpen;
    MainThread::Post(
        [unitId, fill, completion = std::move(completion)] {
            if (!completion)
                return;
            if (fill == AdFill::NoFill)
                completion(nullptr, "No fill");
            else
                completion(std::make_shared<AppOpenAd>(unitId), "");
        },
        AdSimulator::Current().LoadDelay);
}

void AppOpenAd::Show() {
    // Queued callbacks hold the ad weakly, so an ad released before its turn gets no events. This
    // relies on a shared_ptr owning the ad, as Load arranges.
    std::weak_ptr<AppOpenAd> self = weak_from_this();
    auto later = [self](auto fn) {
        MainThread::Post([self, fn] {
            if (auto ad = self.lock())
                fn(*ad);
        });
    };
    if (_used) {
        later([](AppOpenAd& ad) {
            ad.OnAdFailedToPresentFullScreenContent.Invoke("The ad has already been shown");
        });
        return;
    }
    AdScreen::Handlers handlers;
    handlers.OnClosed = [later] {
        later([](AppOpenAd& ad) { ad.OnAdDidDismissFullScreenContent.Invoke(); });
    };
    if (!AdScreen::Open(AdCreatives::AppOpen(), AdSimulator::Current().AppOpenSeconds, std::move(handlers))) {
        later([](AppOpenAd& ad) { ad.OnAdFailedToPresentFullScreenContent.Invoke("Another ad is showing"); });
        return;
    }
    // Set only once the screen has opened, so an ad refused because another is showing can still
    // be shown later.
    _used = true;
    later([](AppOpenAd& ad) {
        ad.OnAdDidPresentFullScreenContent.Invoke();
        ad.OnAdDidRecordImpression.Invoke();
        ad.OnAdPaid.Invoke("USD", ImpressionMicros);
    });
}

}  // namespace sdk
