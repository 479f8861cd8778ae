/*
 * Closes a shared flag for Time seconds after an interstitial and lets a routine open it again.
 */
#include "game/ads/AdsCapping.h"

#include "game/services/RemoteConfigExecute.h"

void AdsCapping::Start() {
    IsCanShowInter = true;
    if (IsRemote) {
        engine::Ref<AdsCapping> self(this);
        _remoteSubscription = RemoteConfigExecute::OnTimeCappingInter().Subscribe([self](int seconds) {
            // Applies from the next interval on: a wait already running took its length when it
            // began.
            if (self)
                self->Time = seconds;
        });
    }
}

void AdsCapping::OnDestroy() {
    // Zero means Start made no subscription, as when IsRemote is off.
    if (_remoteSubscription)
        RemoteConfigExecute::OnTimeCappingInter().Unsubscribe(_remoteSubscription);
}

void AdsCapping::Capping() {
    if (IsIgnore)
        return;
    IsCanShowInter = false;
    StartRoutine("CappingRoutine", CappingRoutine());
}

engine::Routine AdsCapping::CappingRoutine() {
    co_await engine::WaitForSeconds{static_cast<float>(Time)};
    IsCanShowInter = true;
}
