/*
 * Turns the settings text into a BuildSettings and a list of problems, changing nothing outside
 * the value it returns. Text that is not a JSON object gives one problem and no Settings.
 * Otherwise each known key is looked up on its own, so a bad member costs only its own value; an
 * absent key is silent.
 */
#include "game/scenes/BuildSettings.h"

BuildSettings::Parsed BuildSettings::Parse(std::string_view text) {
    Parsed parsed;
    // The last argument turns exceptions off: bad text comes back as a discarded value, tested
    // next.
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
    // Goes through a local because GameUrl is optional: an absent, mistyped or empty "gameUrl"
    // leaves it unset.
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
    string("remoteConfigUrl", settings.RemoteConfigUrl);
    string("remoteConfigFile", settings.RemoteConfigFile);
    const auto seconds = [&](const char* key, double& out, double most) {
        const auto it = doc.find(key);
        if (it == doc.end())
            return;
        // Zero, negatives and anything above `most` are refused: with a limit of 120, 120 passes
        // and 120.5 is a problem.
        if (it->is_number() && it->get<double>() > 0 && it->get<double>() <= most)
            out = it->get<double>();
        else
            parsed.Problems.push_back(std::string("\"") + key + "\" must be a number of seconds up to " +
                                      std::to_string(static_cast<int>(most)));
    };
    seconds("httpConnectTimeoutSeconds", settings.Http.ConnectTimeoutSeconds, 120);
    seconds("httpTotalTimeoutSeconds", settings.Http.TotalTimeoutSeconds, 600);
    if (const auto it = doc.find("httpMaxBodyBytes"); it != doc.end()) {
        constexpr unsigned long long MostBody = 16 * 1024 * 1024;
        // A negative or fractional number, even 1024.0, is not an unsigned JSON integer and so
        // becomes a problem.
        if (it->is_number_unsigned() && it->get<unsigned long long>() > 0 &&
            it->get<unsigned long long>() <= MostBody)
            settings.Http.MaxBodyBytes = static_cast<size_t>(it->get<unsigned long long>());
        else
            parsed.Problems.push_back("\"httpMaxBodyBytes\" must be a whole number from 1 to 16777216");
    }
    return parsed;
}
