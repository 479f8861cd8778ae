/*
 * Keeps an initialised flag and an activation count in one static state. Init sets the flag in a
 * posted task, so an ActivateApp made before that task has run is logged and not counted.
 */
#include "sdk/SocialService.h"

#include "engine/core/Log.h"
#include "sdk/MainThread.h"

namespace sdk {

namespace {
struct State {
    bool Initialized = false;
    int Activations = 0;
    int Epoch = 0;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

bool SocialService::IsInitialized() {
    return S().Initialized;
}

void SocialService::Init(std::function<void()> onInitComplete) {
    const int epoch = S().Epoch;
    MainThread::Post([epoch, onInitComplete = std::move(onInitComplete)] {
        if (S().Epoch != epoch)
            return;
        S().Initialized = true;
        engine::Log::Info("social: initialised");
        if (onInitComplete)
            onInitComplete();
    });
}

void SocialService::ActivateApp() {
    if (!S().Initialized) {
        engine::Log::Warn("social: app activation before initialisation is not reported");
        return;
    }
    ++S().Activations;
    engine::Log::Info("social: app activation reported");
}

int SocialService::ActivationCount() {
    return S().Activations;
}

void SocialService::Reset() {
    // Carrying a raised epoch over the fresh state makes an Init posted before the reset return
    // without setting the flag or calling back.
    const int epoch = S().Epoch + 1;
    S() = State{};
    S().Epoch = epoch;
}

}  // namespace sdk
