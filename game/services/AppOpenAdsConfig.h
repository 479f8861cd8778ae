#pragma once
// The remote settings text: a JSON object with the integer members "AppOpenAds" (the app-open
// switch) and "Rate" (the Rescue level of the rating prompt); a member left out counts as 0. Text
// that is too large, nests too deeply, is not an object or gives either member as anything but an
// integer is unreadable as a whole.
#include <optional>
#include <string>
#include <string_view>

struct AppOpenAdsConfig {
    int AppOpenAds = 0;
    int Rate = 0;

    static constexpr size_t MaxTextSize = 64 * 1024;

    static std::optional<AppOpenAdsConfig> Parse(std::string_view text, std::string* problem = nullptr);
};
