/*
 * Polls AdsManager while enabled to switch the two faces; a press goes by the Loading face instead
 * of asking the manager again.
 */
#include "game/ads/ButtonWatchAds.h"

#include "game/ads/AdsManager.h"

void ButtonWatchAds::OnEnable() {
    StartRoutine("CheckAds", CheckAds());
}

void ButtonWatchAds::OnDisable() {
    StopRoutine("CheckAds");
}

engine::Routine ButtonWatchAds::CheckAds() {
    while (true) {
        // The wait comes first, so both faces stay as they were for 0.1 s after enabling.
        co_await engine::WaitForSeconds{0.1f};
        const AdsManager* ads = AdsManager::Instance();
        const bool ready = ads->IsVideoAvailable() || ads->IsInterAvailable();
        if (Panel)
            Panel->SetActive(ready);
        if (Loading)
            Loading->SetActive(!ready);
    }
}

void ButtonWatchAds::OnPointerDown(engine::PointerEventData&) {
    if (Loading && Loading->activeSelf())
        return;
    ClickCallback.Invoke();
}
