#include "game/scenes/BuildSettings.h"

BuildSettings::Parsed BuildSettings::Parse(std::string_view text) {
    Parsed parsed;
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        parsed.Problems.push_back("the text is not a JSON object");
        return parsed;
    }
    BuildSettings& settings = parsed.Settings.emplace();
    const auto string = [&](const char* key, std::string& out) {
        const auto it = doc.find(key);
        if (it == doc.end())
            return;
        if (it->is_string())
            out = it->get<std::string>();
        else
            parsed.Problems.push_back(std::string("\"") + key + "\" must be a string");
    };
    string("attributionKey", settings.AttributionKey);
    std::string url;
    string("gameUrl", url);
    if (!url.empty())
        settings.GameUrl = url;
    string("adsSdkKey", settings.Ads.SdkKey);
    string("adRewardId", settings.Ads.AdRewardId);
    string("adInterId", settings.Ads.AdInterId);
    string("adBannerId", settings.Ads.AdBannerId);
    string("adAppOpenId", settings.Ads.AdAppOpenId);
    string("adPlatform", settings.Ads.Platform);
    if (const auto it = doc.find("ads"); it != doc.end())
        settings.AdSimulation = *it;
    return parsed;
}
