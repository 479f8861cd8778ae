#pragma once
// What the stand-in ad services fill, and how fast: the build setting gives the start, the
// automation driver's "ads" command changes it for later loads. A desktop build fills everything
// after a short load so that a player sees the offers work.
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sdk {

enum class AdFill {
    Fill,    // loads and shows to the end
    NoFill,  // every load fails with "no fill"
    Skip,    // rewarded only: loads and shows, but the viewer leaves before the reward
};

class AdSimulator {
public:
    struct Plan {
        AdFill Rewarded = AdFill::Fill;
        AdFill Interstitial = AdFill::Fill;  // the banner follows the interstitial's fill
        AdFill AppOpen = AdFill::Fill;
        double LoadDelay = 1.0;            // unscaled seconds from a load request to its answer
        double RewardedSeconds = 5.0;      // the view time before the reward and the close button
        double InterstitialSeconds = 3.0;  // before the close button
        double AppOpenSeconds = 2.0;
    };

    static Plan& Current();
    // Applies the keys present in `spec` ("rewarded", "interstitial", "appOpen" with "fill",
    // "nofill" or, for rewarded, "skip"; "loadDelay" and the three view times as seconds, from the
    // build settings). Returns the first problem, leaving the plan unchanged.
    static std::optional<std::string> Apply(const nlohmann::json& spec);
    static void Reset();
};

}  // namespace sdk
