// Any text read as the remote settings text either yields both values or nothing with a reason, and
// reading it twice gives the same answer.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/services/AppOpenAdsConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string problem;
    const auto config = AppOpenAdsConfig::Parse(text, &problem);
    if (!config && problem.empty())
        __builtin_trap();
    const auto again = AppOpenAdsConfig::Parse(text);
    if (config.has_value() != again.has_value())
        __builtin_trap();
    if (config && (config->AppOpenAds != again->AppOpenAds || config->Rate != again->Rate))
        __builtin_trap();
    return 0;
}
