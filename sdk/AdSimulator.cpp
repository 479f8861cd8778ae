/*
 * Holds the process-wide ad plan and edits it from a JSON object. Apply matches each key against
 * the fill settings, then the durations, writing through pointers into a working copy that
 * replaces the plan only once every key has passed.
 */
#include "sdk/AdSimulator.h"

#include <nlohmann/json.hpp>

namespace sdk {

namespace {

// Gives nullopt for a non-string, an unknown word, or "skip" where it is not allowed; Apply turns
// that into its error text.
std::optional<AdFill> ParseFill(const nlohmann::json& value, bool allowSkip) {
    if (!value.is_string())
        return std::nullopt;
    const std::string& s = value.get_ref<const std::string&>();
    if (s == "fill")
        return AdFill::Fill;
    if (s == "nofill")
        return AdFill::NoFill;
    if (s == "skip" && allowSkip)
        return AdFill::Skip;
    return std::nullopt;
}

}  // namespace

AdSimulator::Plan& AdSimulator::Current() {
    static Plan plan;
    return plan;
}

std::optional<std::string> AdSimulator::Apply(const nlohmann::json& spec) {
    if (!spec.is_object())
        return "the ad plan must be an object";
    // Starts from the current plan, not the defaults, so a spec holding only "loadDelay" leaves
    // the other settings as they were.
    Plan next = Current();
    for (const auto& [key, value] : spec.items()) {
        // Accepted with any value and ignored, not reported as an unknown setting.
        if (key == "op")
            continue;
        AdFill* fill = key == "rewarded"       ? &next.Rewarded
                       : key == "interstitial" ? &next.Interstitial
                       : key == "appOpen"      ? &next.AppOpen
                                               : nullptr;
        if (fill) {
            auto parsed = ParseFill(value, key == "rewarded");
            if (!parsed)
                return "bad value for '" + key + "'";
            *fill = *parsed;
            continue;
        }
        double* seconds = key == "loadDelay"             ? &next.LoadDelay
                          : key == "rewardedSeconds"     ? &next.RewardedSeconds
                          : key == "interstitialSeconds" ? &next.InterstitialSeconds
                          : key == "appOpenSeconds"      ? &next.AppOpenSeconds
                                                         : nullptr;
        if (!seconds)
            return "unknown ad setting '" + key + "'";
        // The type test must come first, since get<double>() throws on a string. Both 0 and 600
        // are accepted.
        if (!value.is_number() || value.get<double>() < 0 || value.get<double>() > 600)
            return "'" + key + "' must be seconds between 0 and 600";
        *seconds = value.get<double>();
    }
    Current() = next;
    return std::nullopt;
}

// Goes back to the defaults written in Plan, dropping whatever Apply set earlier.
void AdSimulator::Reset() {
    Current() = Plan{};
}

}  // namespace sdk
