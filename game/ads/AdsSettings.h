#pragma once
// The advertising values of the build settings: the mediation service key, the ad unit identifiers
// and the platform name sent with every revenue report. None is ever written to the log.
#include <string>

struct AdsSettings {
    std::string SdkKey;
    std::string AdRewardId;
    std::string AdInterId;
    std::string AdBannerId;
    std::string AdAppOpenId;
    std::string Platform;
};
