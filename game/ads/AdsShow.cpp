/*
 * Lets a request through to AdsManager only when its kind matches Type; others return without
 * effect. The interspersed path alone keeps state: whose turn it is and whether the round is over.
 */
#include "game/ads/AdsShow.h"

#include "game/ads/AdsCapping.h"
#include "game/ads/AdsManager.h"

void AdsShow::Start() {
    if (Type == AdsShowType::Interspersed)
        _typeInterspersed = AdsShowType::Event;
}

void AdsShow::ShowInterDirect() {
    if (Type == AdsShowType::Direct)
        AdsManager::Instance()->ShowInter();
}

void AdsShow::ShowInterEvent(bool isWatchAds) {
    if (!isWatchAds && Type == AdsShowType::Event)
        AdsManager::Instance()->ShowInter();
}

void AdsShow::ShowInterInterspersed(AdsShowType type, bool isWatchAds) {
    if (Type != AdsShowType::Interspersed || _isShowInterspersed || !AdsCapping::IsCanShowInter)
        return;
    if (type == AdsShowType::Direct && _typeInterspersed == AdsShowType::Direct) {
        _typeInterspersed = AdsShowType::Event;
        AdsManager::Instance()->ShowInter();
        _isShowInterspersed = true;
    } else if (type == AdsShowType::Event && _typeInterspersed == AdsShowType::Event) {
        // The turn passes to Direct even when isWatchAds suppresses this interstitial, so the next
        // direct request can still show one.
        _typeInterspersed = AdsShowType::Direct;
        if (!isWatchAds)
            AdsManager::Instance()->ShowInter();
    }
}

void AdsShow::ResetInterspersed() {
    // The turn needs no reset: the direct show that ended the round already set it back to Event.
    _isShowInterspersed = false;
}
