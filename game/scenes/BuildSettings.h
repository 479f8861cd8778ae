#pragma once
// The build settings (config/settings.json, or the file --settings names): the store page address,
// the service keys, the ad unit identifiers and the ad services' simulation. Parsing is separate from
// applying them, so that any text can be read without side effects (and fuzzed). No value read here
// is ever logged: keys are secrets.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/net/HttpOptions.h"
#include "game/ads/AdsSettings.h"

struct BuildSettings {
    // A few hundred bytes in practice; anything over this is refused before it is read.
    static constexpr std::uintmax_t MaxBytes = 64 * 1024;

    std::string AttributionKey;
    std::optional<std::string> GameUrl;
    AdsSettings Ads;
    // The "ads" member, handed as it is to the ad simulator, which checks it.
    std::optional<nlohmann::json> AdSimulation;
    // The remote settings text's address (empty: none), and the cloud remote configuration's local
    // source, a file named relative to the settings file.
    std::string RemoteConfigUrl;
    std::string RemoteConfigFile;
    // Time-outs ("httpConnectTimeoutSeconds", "httpTotalTimeoutSeconds") and body cap
    // ("httpMaxBodyBytes") of web requests.
    engine::HttpOptions Http;

    struct Parsed;
    // The settings in `text`, or nothing when it is not a JSON object. A member of the wrong type is
    // left at its default and named in Parsed::Problems (by name only).
    static Parsed Parse(std::string_view text);
};

struct BuildSettings::Parsed {
    std::optional<BuildSettings> Settings;
    std::vector<std::string> Problems;
};
