#pragma once
// The minimum interval between interstitials shown through AdsManager::ShowInter. The flag belongs
// to the program, but an interval runs on its scene: the next scene's capping sets the flag again
// on its first frame, so a scene change ends a running interval.
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

class AdsCapping : public SingletonGame<AdsCapping> {
public:
    int Time = 30;          // seconds of game time
    bool IsIgnore = false;  // no interval is ever started
    bool IsRemote = false;  // the interval follows the remote configuration

    static inline bool IsCanShowInter = false;

    void Start() override;
    void OnDestroy() override;
    // Starts an interval (AdsManager::ShowInter calls it right after it shows an interstitial).
    void Capping();

private:
    engine::Routine CappingRoutine();

    int _remoteSubscription = 0;
};
