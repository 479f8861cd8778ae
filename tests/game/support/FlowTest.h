#pragma once
// Fixture of the tests that go from scene to scene: a fresh scene on the simulated clock, the game's
// state fresh (test::GameContext: a first-run save record on an in-memory store, the session at its
// start, no templates, an event log in memory), and the menu, loading and game scenes registered with
// empty builders unless a test registers its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/RenderSettings.h"
#include "engine/resources/Resources.h"
#include "game/models/VeskSave.h"
#include "game/scenes/SceneBuilders.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"

class FlowTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        for (const char* name : {"MenuScene", "LoadingScene", "GameScene"})
            engine::SceneManager::RegisterScene(name, [](engine::Scene&) {});
    }

    static GameData& Progress() { return *VeskSave::VeskConfig.GameData; }
    static nlohmann::json Events() { return sdk::EventLog::Current().EventsJson(); }
    static const std::string& Scene() { return engine::SceneManager::ActiveSceneName(); }
    static engine::GameObject* Find(const std::string& path) { return engine::FindObjectByPath(path); }

    // The game's own level files.
    static std::filesystem::path LevelsFolder() {
        return std::filesystem::path(std::getenv("RF_SOURCE_DIR")) / "content" / "levels";
    }
    // Opens the game scene as the game builds it, before its first frame.
    static void OpenGameScene() {
        engine::SceneManager::RegisterScene("GameScene", SceneBuilders::BuildGameScene);
        engine::SceneManager::LoadSceneNow("GameScene");
    }

    // Frames until the active scene is `name` or `seconds` have passed; the unscaled time it took.
    static double SecondsUntilScene(const std::string& name, double seconds) {
        const double start = engine::Time::unscaledTimeAsDouble();
        while (Scene() != name && engine::Time::unscaledTimeAsDouble() - start < seconds) Frames(1);
        return engine::Time::unscaledTimeAsDouble() - start;
    }
};
