#pragma once
// The social platform service, used only to report the app's activation. The stand-in initialises
// on the main thread a frame after it is asked and counts the activations it was told of.
#include <functional>

namespace sdk {

class SocialService {
public:
    static bool IsInitialized();
    static void Init(std::function<void()> onInitComplete);
    static void ActivateApp();
    static int ActivationCount();
    static void Reset();
};

}  // namespace sdk
