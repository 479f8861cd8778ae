#pragma once
// Fixture of the game-flow tests: a fresh scene on the simulated clock, an in-memory preference
// store with a first-run save record, the session's statics back at their start, no templates, an
// event log in memory, and the four scene names registered with empty builders unless a test
// registers its own.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/models/VeskSave.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameContext.h"
#include "tests/support/EngineTest.h"

class FlowTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _context.emplace();
        for (const char* name : {"MenuScene", "LoadingScene", "GameScene"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    }
    void TearDown() override {
        EngineTest::TearDown();
        _context.reset();
    }

    static GameData& Progress() { return *VeskSave::VeskConfig.GameData; }
    static nlohmann::json Events() { return sdk::EventLog::Current().EventsJson(); }
    static const std::string& Scene() { return engine::SceneManager::ActiveSceneName(); }

    // Frames until the active scene is `name` or `seconds` have passed; the unscaled time it took.
    static double SecondsUntilScene(const std::string& name, double seconds) {
        const double start = engine::Time::unscaledTimeAsDouble();
        while (Scene() != name && engine::Time::unscaledTimeAsDouble() - start < seconds) Frames(1);
        return engine::Time::unscaledTimeAsDouble() - start;
    }

private:
    std::optional<test::GameContext> _context;
};
