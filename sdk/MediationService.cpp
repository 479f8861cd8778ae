/*
 * Simulates an ad mediator for rewarded, interstitial and banner ads on top of one static State. A
 * unit goes from Idle through Loading to Ready, and a full-screen one on to Showing and back to
 * Idle when its screen closes. The key must be set before InitializeSdk, and loads are refused
 * until its queued answer has run. Outcomes reach subscribers through Later, which posts to
 * MainThread. AdScreen plays the full-screen ads, while the banner is a UI object built here and
 * switched by UpdateBanner.
 */
#include "sdk/MediationService.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdCreatives.h"
#include "sdk/AdScreen.h"
#include "sdk/AdSimulator.h"
#include "sdk/MainThread.h"

namespace sdk {

namespace {

constexpr size_t KeyLength = 86;

enum class UnitState { Idle, Loading, Ready, Showing };

struct Unit {
    std::string Id;
    UnitState State = UnitState::Idle;
    AdFill Fill = AdFill::Fill;  // how the loaded ad will play
    std::string Network;
};

struct State {
    bool KeySet = false;
    bool KeyValid = false;
    bool Initialized = false;
    bool Initializing = false;
    Unit Rewarded;
    Unit Interstitial;
    Unit Banner;
    bool BannerShown = false;
    bool BannerPaid = false;
    engine::Color BannerColor = engine::Color::black();
    engine::Ref<engine::GameObject> BannerObject;
    int Epoch = 0;  // posted answers of an earlier Reset are dropped
    int NetworkTurn = 0;
};

State& S() {
    static State state;
    return state;
}

const char* const Networks[] = {"Sky Exchange", "Rooftop Media", "Harbor Ads"};

// Takes the names in rotation: turns 0, 1, 2 and 3 pick entries 0, 1, 2 and 0. The formats share
// one counter, and Reset starts it again.
std::string NextNetwork() {
    return Networks[static_cast<size_t>(S().NetworkTurn++) % std::size(Networks)];
}

// A stand-in figure per impression, in US dollars, by format.
double RevenueOf(const std::string& placement) {
    if (placement == "Rewarded")
        return 0.0125;
    if (placement == "Interstitial")
        return 0.0082;
    return 0.0006;
}

AdInfo InfoOf(const Unit& unit, const std::string& placement) {
    return AdInfo{unit.Id, unit.Network, placement, RevenueOf(placement)};
}

// Runs `fn` on the main thread later, unless the service was reset in between.
template <class Fn>
void Later(Fn fn, double delay = 0) {
    // Reset raises the epoch, so a callback posted at epoch 2 finds 3 when it runs and does
    // nothing.
    const int epoch = S().Epoch;
    MainThread::Post(
        [epoch, fn = std::move(fn)] {
            if (S().Epoch == epoch)
                fn();
        },
        delay);
}

// The cast matters because std::isalnum is undefined for negative values, which a plain char can
// hold for bytes above 127.
bool ValidKey(std::string_view key) {
    return key.size() == KeyLength && std::all_of(key.begin(), key.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_';
           });
}

// Starts loading an ad into a unit. A repeated request for the same id is ignored while that ad is
// loading, ready or showing, so callers may ask freely. The fill is the plan's value at the time
// of the call; a later change of plan affects the next load.
void Load(Unit& unit, const std::string& id, AdFill fill, AdUnitEvents& events, const char* what) {
    if (!S().Initialized) {
        engine::Log::Warn("mediation: {} load before the service is initialised", what);
        return;
    }
    if (unit.Id == id && (unit.State == UnitState::Loading || unit.State == UnitState::Ready ||
                          unit.State == UnitState::Showing))
        return;
    unit.Id = id;
    unit.State = UnitState::Loading;
    // The pointer and the events reference stay valid in the queue because both refer to static
    // objects. Reset assigns a new State in place and does not move the units.
    Unit* target = &unit;
    Later(
        [target, fill, &events] {
            if (target->State != UnitState::Loading)
                return;
            if (fill == AdFill::NoFill) {
                // Back to Idle before the event is raised, so a subscriber can retry the same id
                // from inside LoadFailed.
                target->State = UnitState::Idle;
                events.LoadFailed.Invoke(target->Id, AdError{MediationService::NoFillCode, "No Fill"});
                return;
            }
            target->State = UnitState::Ready;
            target->Fill = fill;
            // Chosen only on success, so a load without fill does not use up a turn.
            target->Network = NextNetwork();
            events.Loaded.Invoke(target->Id, InfoOf(*target, ""));
        },
        AdSimulator::Current().LoadDelay);
}

// Plays a ready ad on AdScreen. An id that does not match or is not ready leads to DisplayFailed,
// not to a silent return. A rewarded ad loaded with Skip leaves early: with a view time of 30
// seconds, leaveAfter is 15. In the other cases it is -1.
void Show(Unit& unit, const std::string& id, AdUnitEvents& events, const char* placement, bool rewarded) {
    if (unit.Id != id || unit.State != UnitState::Ready) {
        const std::string failed = id;
        Later([failed, &events, placement] {
            events.DisplayFailed.Invoke(failed, AdError{MediationService::NotReadyCode, "Ad not ready"},
                                        AdInfo{failed, "", placement, 0});
        });
        return;
    }
    const AdSimulator::Plan& plan = AdSimulator::Current();
    const double viewSeconds = rewarded ? plan.RewardedSeconds : plan.InterstitialSeconds;
    // A skipped rewarded video ends halfway through its view time.
    const double leaveAfter = rewarded && unit.Fill == AdFill::Skip ? viewSeconds * 0.5 : -1;
    Unit* target = &unit;
    // Copied before the ad opens, so its later events still name this id and network even if the
    // unit is loaded again meanwhile.
    const AdInfo info = InfoOf(unit, placement);
    AdScreen::Handlers handlers;
    // Interstitials get no OnViewed handler and so cannot raise ReceivedReward.
    if (rewarded)
        handlers.OnViewed = [info, &events] {
            Later([info, &events] { events.ReceivedReward.Invoke(info.AdUnitIdentifier, info); });
        };
    handlers.OnClicked = [info, &events] {
        Later([info, &events] { events.Clicked.Invoke(info.AdUnitIdentifier, info); });
    };
    handlers.OnClosed = [target, info, &events] {
        // The unit is freed at once but Hidden is raised later, so a Hidden subscriber can load
        // the next ad straight away. The check leaves the state alone if a load for another id has
        // already moved it on.
        if (target->State == UnitState::Showing)
            target->State = UnitState::Idle;
        Later([info, &events] { events.Hidden.Invoke(info.AdUnitIdentifier, info); });
    };
    // When the screen refuses, the unit stays Ready and the same ad can be shown later.
    if (!AdScreen::Open(AdCreatives::Next(rewarded), viewSeconds, std::move(handlers), leaveAfter)) {
        Later([info, &events] {
            events.DisplayFailed.Invoke(
                info.AdUnitIdentifier, AdError{MediationService::AlreadyShowingCode, "Another ad is showing"},
                info);
        });
        return;
    }
    unit.State = UnitState::Showing;
    // One callback raises both events, so Displayed comes before RevenuePaid.
    Later([info, &events] {
        events.Displayed.Invoke(info.AdUnitIdentifier, info);
        events.RevenuePaid.Invoke(info.AdUnitIdentifier, info);
    });
}

// Builds the banner's objects once and leaves them hidden. Later loads reuse the same strip, and
// Reset destroys it.
void BuildBanner() {
    State& s = S();
    if (s.BannerObject)
        return;
    using engine::GameObject;
    GameObject* root = GameObject::Create("AdBanner");
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(29000);
    GameObject* strip = GameObject::Create("Strip", root->transform());
    auto* rect = strip->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 0}, {0.5f, 0});
    rect->SetPivot({0.5f, 0});
    rect->SetSizeDelta({728, 90});
    rect->SetAnchoredPosition({0, 0});
    strip->AddComponent<engine::Image>()->SetColor(s.BannerColor);
    strip->AddComponent<engine::Button>()->onClick += [] {
        // Read at the moment of the click, so the event describes the ad then held by the banner
        // unit, not the one present when the strip was built.
        const AdInfo info = InfoOf(S().Banner, "Banner");
        Later([info] { MediationService::Banner().Clicked.Invoke(info.AdUnitIdentifier, info); });
    };
    GameObject* icon = GameObject::Create("Icon", strip->transform());
    auto* iconRect = icon->AddComponent<engine::RectTransform>();
    iconRect->SetSizeDelta({70, 70});
    iconRect->SetAnchoredPosition({-310, 0});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get("helicopter_3"));
    // The icon and the label are left out of raycasts so that a click on them reaches the strip's
    // button.
    image->SetRaycastTarget(false);
    GameObject* label = GameObject::Create("Text", strip->transform());
    auto* labelRect = label->AddComponent<engine::RectTransform>();
    labelRect->SetSizeDelta({560, 90});
    labelRect->SetAnchoredPosition({40, 0});
    auto* text = label->AddComponent<engine::Text>();
    text->SetText("AD  SKYLINE TAXI: rooftop rides, four minutes flat");
    text->SetFontSize(28);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    // Hidden until UpdateBanner finds it both loaded and asked for.
    root->SetActive(false);
    // Keeps the banner alive when another scene is loaded.
    engine::DontDestroyOnLoad(root);
    s.BannerObject = root;
}

// The banner shows once it is both loaded and asked to show; each such impression is paid once.
void UpdateBanner() {
    State& s = S();
    const bool visible = s.BannerShown && s.Banner.State == UnitState::Ready;
    if (engine::GameObject* banner = s.BannerObject.Get())
        banner->SetActive(visible);
    // Only a finished load or Reset clears BannerPaid. One load followed by two ShowBanner calls
    // therefore pays once, and a second load pays again.
    if (visible && !s.BannerPaid) {
        s.BannerPaid = true;
        const AdInfo info = InfoOf(s.Banner, "Banner");
        Later([info] { MediationService::Banner().RevenuePaid.Invoke(info.AdUnitIdentifier, info); });
    }
}

}  // namespace

// This event and the ones below are statics outside State, so subscriptions survive Reset.
engine::Event<>& MediationService::SdkInitialized() {
    static engine::Event<> event;
    return event;
}
AdUnitEvents& MediationService::Rewarded() {
    static AdUnitEvents events;
    return events;
}
AdUnitEvents& MediationService::Interstitial() {
    static AdUnitEvents events;
    return events;
}
BannerEvents& MediationService::Banner() {
    static BannerEvents events;
    return events;
}
engine::Event<std::string, AdInfo>& MediationService::MRecRevenuePaid() {
    static engine::Event<std::string, AdInfo> event;
    return event;
}

// The key itself is not kept, only whether one was given and whether it is well formed.
// InitializeSdk uses the two flags to tell a missing key from a malformed one.
void MediationService::SetSdkKey(std::string_view key) {
    S().KeySet = true;
    S().KeyValid = ValidKey(key);
}

// Safe to repeat: once initialised, a further call just announces it again, and a call during
// initialisation is ignored. With a missing or malformed key there is only the log entry, so code
// waiting for SdkInitialized hears nothing.
void MediationService::InitializeSdk() {
    State& s = S();
    if (s.Initialized) {
        Later([] { SdkInitialized().Invoke(); });
        return;
    }
    if (!s.KeySet || !s.KeyValid) {
        engine::Log::Error("mediation: the service key in the build settings is {}; advertising stays off",
                           s.KeySet ? "malformed" : "missing");
        return;
    }
    if (s.Initializing)
        return;
    s.Initializing = true;
    Later([] {
        S().Initializing = false;
        // Set before the event is raised, because subscribers may start loading ads from inside
        // it.
        S().Initialized = true;
        engine::Log::Info("mediation: initialised");
        SdkInitialized().Invoke();
    });
}

bool MediationService::IsInitialized() {
    return S().Initialized;
}

void MediationService::LoadRewardedAd(const std::string& unit) {
    Load(S().Rewarded, unit, AdSimulator::Current().Rewarded, Rewarded(), "rewarded");
}
// Turns false as soon as the ad is on screen, since its state is then Showing.
bool MediationService::IsRewardedAdReady(const std::string& unit) {
    return S().Rewarded.Id == unit && S().Rewarded.State == UnitState::Ready;
}
void MediationService::ShowRewardedAd(const std::string& unit) {
    Show(S().Rewarded, unit, Rewarded(), "Rewarded", true);
}

void MediationService::LoadInterstitial(const std::string& unit) {
    AdFill fill = AdSimulator::Current().Interstitial;
    // Leaving early applies only to rewarded videos, so Skip is treated here as an ordinary fill.
    Load(S().Interstitial, unit, fill == AdFill::Skip ? AdFill::Fill : fill, Interstitial(), "interstitial");
}
bool MediationService::IsInterstitialReady(const std::string& unit) {
    return S().Interstitial.Id == unit && S().Interstitial.State == UnitState::Ready;
}
void MediationService::ShowInterstitial(const std::string& unit) {
    Show(S().Interstitial, unit, Interstitial(), "Interstitial", false);
}

// Builds the hidden strip and loads an ad for it. The same id is ignored while loading or ready;
// after a load without fill the unit is Idle, so calling again retries.
void MediationService::CreateBanner(const std::string& unit) {
    State& s = S();
    if (!s.Initialized) {
        engine::Log::Warn("mediation: banner created before the service is initialised");
        return;
    }
    BuildBanner();
    if (s.Banner.Id == unit && s.Banner.State != UnitState::Idle)
        return;
    s.Banner.Id = unit;
    s.Banner.State = UnitState::Loading;
    // The banner follows the plan's interstitial setting, and anything other than NoFill counts as
    // filled.
    const AdFill fill = AdSimulator::Current().Interstitial;
    Later(
        [fill] {
            State& st = S();
            if (st.Banner.State != UnitState::Loading)
                return;
            if (fill == AdFill::NoFill) {
                st.Banner.State = UnitState::Idle;
                Banner().LoadFailed.Invoke(st.Banner.Id, AdError{NoFillCode, "No Fill"});
                return;
            }
            st.Banner.State = UnitState::Ready;
            st.Banner.Network = NextNetwork();
            // Each finished load is a new impression, to be paid when it becomes visible.
            st.BannerPaid = false;
            Banner().Loaded.Invoke(st.Banner.Id, InfoOf(st.Banner, "Banner"));
            // ShowBanner may have come during the load, when it could only record the request; the
            // strip appears here. If a Loaded subscriber has just called ShowBanner, the payment
            // is already queued and is not repeated.
            UpdateBanner();
        },
        AdSimulator::Current().LoadDelay);
}

void MediationService::SetBannerBackgroundColor(const std::string& unit, engine::Color color) {
    State& s = S();
    if (s.Banner.Id != unit)
        return;
    // Stored as well as applied, because BuildBanner takes its colour from the state.
    s.BannerColor = color;
    if (engine::GameObject* banner = s.BannerObject.Get())
        if (engine::Transform* strip = banner->transform()->Find("Strip"))
            strip->gameObject()->GetComponent<engine::Image>()->SetColor(color);
}

void MediationService::ShowBanner(const std::string& unit) {
    State& s = S();
    if (s.Banner.Id != unit)
        return;
    // The request stays set until Reset, so a banner loaded later appears without another call.
    s.BannerShown = true;
    UpdateBanner();
}

bool MediationService::IsBannerShowing() {
    const State& s = S();
    const engine::GameObject* banner = s.BannerObject.Get();
    return banner && banner->activeSelf();
}

// Returns the service to its initial state and destroys the banner. The epoch is carried over and
// raised by one, because a plain State{} would put it back to 0 and let callbacks posted at epoch
// 0 run after the reset.
void MediationService::Reset() {
    const int epoch = S().Epoch + 1;
    if (engine::GameObject* banner = S().BannerObject.Get())
        engine::Destroy(banner);
    S() = State{};
    S().Epoch = epoch;
    AdCreatives::Reset();
}

}  // namespace sdk
