#pragma once
// The first scene's controller: loads the save record when it is created, fills the loading bar on
// its first frame and then loads the menu.
#include <string_view>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

class SplashManager : public MonoBase {
public:
    // App-open ad start counter and remote switch, owned by the app-open ad and remote configuration
    // start-up; read here only to give a possible ad time to show during the splash.
    static constexpr std::string_view OpenAdsCounterKey = "is_ads_open_ads";
    static constexpr std::string_view OpenAdsStatusKey = "status_aoa";
    static constexpr float FillSeconds = 2.0f;
    static constexpr float FillSecondsWithOpenAd = 5.5f;
    static constexpr float FillDelay = 0.1f;

    int Level = 0;  // not read by the game
    // The loading bar's fill; its horizontal scale grows to 1. Its starting scale is the scene's.
    engine::Ref<engine::Transform> Bar;

    void Awake() override;
    void Start() override;

    // 5.5 s when an app-open ad may show (its counter above 1 and the remote switch below 2), else
    // 2 s; both read from the store now.
    static float FillDuration();

private:
    engine::Routine LoadingBar();
};
