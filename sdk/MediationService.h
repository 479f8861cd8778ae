#pragma once
// The advertising mediation service: a rewarded, an interstitial and a banner unit, with the
// operations and notifications the game's ad manager uses. This stand-in behaves like a network:
// a load answers after a delay and fills or fails as the ad simulator's plan says, a show opens the
// full-screen ad screen (the reward comes at the end of the view time, the hidden notification when
// the viewer closes it), and every displayed ad reports a revenue figure. Every notification is
// delivered on the main thread in a later frame, never inside the call that caused it. The service
// key is a build setting; it is checked, never written to the log.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/core/Math.h"

namespace sdk {

struct AdInfo {
    std::string AdUnitIdentifier;
    std::string NetworkName;
    std::string Placement;  // the ad's format ("Rewarded", "Interstitial", "Banner", "MRec")
    double Revenue = 0;     // US dollars
};

struct AdError {
    int Code = 0;
    std::string Message;
};

// The notifications of one full-screen unit. The rewarded unit also raises ReceivedReward.
struct AdUnitEvents {
    engine::Event<std::string, AdInfo> Loaded;
    engine::Event<std::string, AdError> LoadFailed;
    engine::Event<std::string, AdInfo> Displayed;
    engine::Event<std::string, AdError, AdInfo> DisplayFailed;
    engine::Event<std::string, AdInfo> Clicked;
    engine::Event<std::string, AdInfo> Hidden;
    engine::Event<std::string, AdInfo> ReceivedReward;
    engine::Event<std::string, AdInfo> RevenuePaid;
};

struct BannerEvents {
    engine::Event<std::string, AdInfo> Loaded;
    engine::Event<std::string, AdError> LoadFailed;
    engine::Event<std::string, AdInfo> Clicked;
    engine::Event<std::string, AdInfo> RevenuePaid;
};

class MediationService {
public:
    static constexpr const char* PlatformName = "Rotorfall Mediation";
    static constexpr int NoFillCode = 204;
    static constexpr int NotReadyCode = -24;
    static constexpr int AlreadyShowingCode = -23;

    static engine::Event<>& SdkInitialized();
    static AdUnitEvents& Rewarded();
    static AdUnitEvents& Interstitial();
    static BannerEvents& Banner();
    static engine::Event<std::string, AdInfo>& MRecRevenuePaid();

    static void SetSdkKey(std::string_view key);
    // Answers with SdkInitialized a frame later; a key of the wrong shape (86 letters, digits, "-"
    // or "_") is logged and the service stays uninitialised.
    static void InitializeSdk();
    static bool IsInitialized();

    static void LoadRewardedAd(const std::string& unit);
    static bool IsRewardedAdReady(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit);

    static void LoadInterstitial(const std::string& unit);
    static bool IsInterstitialReady(const std::string& unit);
    static void ShowInterstitial(const std::string& unit);

    static void CreateBanner(const std::string& unit);  // bottom centre
    static void SetBannerBackgroundColor(const std::string& unit, engine::Color color);
    static void ShowBanner(const std::string& unit);
    static bool IsBannerShowing();

    // Back to the state of a fresh process; subscribers are kept (tests).
    static void Reset();
};

}  // namespace sdk
