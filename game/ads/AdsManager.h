#pragma once
// The game's front to the advertising service.
//
// Partial stand-in: until the ad network is wired in, no advertisement is ever ready, so requests
// show nothing and pay no reward. The advertising issue replaces it.
#include <functional>

#include "game/foundation/SingletonGame.h"

class AdsManager : public SingletonGame<AdsManager> {
public:
    void ShowRewardVideo(int id, std::function<void(int)> action);
    void ShowInterNoCapping();
    bool IsVideoAvailable() const { return false; }
    bool IsInterAvailable() const { return false; }
};
