#pragma once
// The switch through which screens ask for an interstitial at a moment of the game; Type decides
// which kind of request actually leads to AdsManager::ShowInter. The end-of-level popups ask through
// ShowInterDirect each time they open.
#include "game/ads/AdsShowType.h"
#include "game/foundation/SingletonGame.h"

class AdsShow : public SingletonGame<AdsShow> {
public:
    AdsShowType Type = AdsShowType::Direct;

    void Start() override;
    void ShowInterDirect();
    // `isWatchAds`: the player has just watched a rewarded advertisement.
    void ShowInterEvent(bool isWatchAds);
    // Interspersed requests alternate: an event request is answered first, then a direct one, and
    // then none until ResetInterspersed.
    void ShowInterInterspersed(AdsShowType type, bool isWatchAds);
    void ResetInterspersed();

private:
    AdsShowType _typeInterspersed = AdsShowType::Direct;
    bool _isShowInterspersed = false;
};
