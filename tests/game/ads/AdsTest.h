#pragma once
// A scene on the simulated clock (the UI fixture: the stand-in ad services fresh, the event log in
// memory) with a valid service key, and helpers to start an ad manager and to read what was
// reported.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/EngineServices.h"
#include "game/ads/AdsCapping.h"
#include "game/ads/AdsManager.h"
#include "sdk/AdScreen.h"
#include "sdk/AdSimulator.h"
#include "sdk/AttributionService.h"
#include "sdk/EventLog.h"
#include "sdk/MainThread.h"
#include "sdk/MediationService.h"
#include "tests/game/ui/UiTest.h"

class AdsTest : public UiTest {
protected:
    static constexpr const char* Key =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_abcdefghijklmnopqrstuv";
    static constexpr double LoadDelay = 0.5;

    void SetUp() override {
        UiTest::SetUp();
        engine::EngineServices::Install({&sdk::MainThread::Service()});
        sdk::AdSimulator::Current().LoadDelay = LoadDelay;
        AdsManager::Configure(
            {Key, "unit-rewarded", "unit-inter", "unit-banner", "unit-open", "Test Mediation"});
    }

    // An ad manager with a capping of `cappingTime` seconds, given time to start the service and
    // load both units.
    AdsManager* StartAds(int cappingTime = 30, bool ignoreCapping = false) {
        engine::GameObject* g = engine::GameObject::Create("AdsManager");
        auto* ads = g->AddComponent<AdsManager>();
        auto* capping = g->AddComponent<AdsCapping>();
        capping->Time = cappingTime;
        capping->IsIgnore = ignoreCapping;
        Seconds(1.0f);
        return ads;
    }

    static std::vector<std::string> Names(const char* service = nullptr) {
        std::vector<std::string> names;
        for (const sdk::Event& e : sdk::EventLog::Current().Events())
            if (!service || e.Service == service)
                names.push_back(e.Name);
        return names;
    }
    static long Count(const std::string& name) {
        const auto names = Names();
        return std::count(names.begin(), names.end(), name);
    }
    static const sdk::Event* Last(const std::string& name) {
        const auto& events = sdk::EventLog::Current().Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it)
            if (it->Name == name)
                return &*it;
        return nullptr;
    }
    // Runs frames until the ad screen's close button shows, then presses it; the hidden
    // notification arrives on a later frame.
    static void WatchToTheEndAndClose() {
        for (int i = 0; i < 60 * 60 && !sdk::AdScreen::CanClose(); ++i) Frames(1);
        ASSERT_TRUE(sdk::AdScreen::CanClose());
        sdk::AdScreen::Close();
        Frames(2);
    }
};
