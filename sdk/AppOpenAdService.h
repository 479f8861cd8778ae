#pragma once
// The app-open advertising service (separate from the mediation service): loads one app-open ad for
// a unit in portrait orientation and hands it, or the load error, to a completion on the main thread
// after the ad simulator's load delay.
#include <functional>
#include <memory>
#include <string>

#include "sdk/AppOpenAd.h"

namespace sdk {

class AppOpenAdService {
public:
    // Exactly one of the two is set.
    using LoadCompletion = std::function<void(std::shared_ptr<AppOpenAd> ad, std::string error)>;

    static void Load(const std::string& unitId, LoadCompletion completion);
};

}  // namespace sdk
