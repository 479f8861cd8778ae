#pragma once
// Start-up of the remote values: whether app-open advertisements show, the Rescue level of the
// rating prompt, and the capping-time notification the ad capping listens to.
#include "engine/core/Event.h"
#include "game/foundation/SingletonGame.h"

class RemoteConfigExecute : public SingletonGame<RemoteConfigExecute> {
public:
    // Each value replaces the interstitial capping time; nothing in the game raises it yet.
    static engine::Event<int>& OnTimeCappingInter();
};
