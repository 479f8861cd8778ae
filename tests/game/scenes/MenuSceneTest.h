/*
 * Drives the real menu scene from a test and reads back what it shows. SetUp registers the game
 * over a temporary data directory; the test then changes the models and calls OpenMenu, which
 * builds the scene from them. Tap and Call act on the scene and run one frame each, so their
 * effects can be read straight after, while longer animations need more Frames. Active, TextOf,
 * Get and Scene only read. A model changed after OpenMenu may need another OpenMenu to show.
 */
#pragma once
// The menu scene as the game builds it, over a fresh in-memory store holding a first-run record
// that a test may change before opening the menu; taps go through the pointer routing as a
// finger's would.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/PointerEvent.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"
#include "game/models/VeskSave.h"
#include "game/scenes/GameSetup.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"
#include "tests/game/support/MadeOnFirstUse.h"
#include "tests/support/EngineTest.h"

class MenuSceneTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The process id keeps test programs running side by side out of each other's directory.
        // Tests within one process reuse the path, since TearDown deletes it.
        _dir = std::filesystem::temp_directory_path() / ("rf_menu_" + std::to_string(::getpid()));
        std::filesystem::create_directories(_dir);
        engine::AppOptions options;
        options.dataDir = _dir;
        GameSetup::Register(options);
    }
    void TearDown() override {
        // Whatever a test pressed, the menu had made every popup and controller it asked for.
        EXPECT_EQ(test::MadeOnFirstUse(), std::vector<std::string>{});
        GameTest::TearDown();
        // Comes last, after the base class has torn the game down.
        std::filesystem::remove_all(_dir);
    }

    static void OpenMenu() {
        engine::SceneManager::LoadSceneNow("MenuScene");
        Frames(2);
    }
    static std::string Scene() { return engine::SceneManager::ActiveSceneName(); }
    static engine::GameObject* Find(const std::string& path) { return engine::FindObjectByPath(path); }
    // A path that finds nothing counts as inactive, so false does not tell a hidden object from an
    // absent one.
    static bool Active(const std::string& path) {
        engine::GameObject* g = Find(path);
        return g != nullptr && g->activeInHierarchy();
    }
    // Without a label the result carries the path, so a failed comparison names what was looked
    // up.
    static std::string TextOf(const std::string& path) {
        engine::GameObject* g = Find(path);
        auto* label = g ? g->GetComponent<engine::Text>() : nullptr;
        return label ? label->text() : "<no label at " + path + ">";
    }
    // Press and release share one pointer id and one point, which makes them a click. A failed
    // ASSERT leaves this helper but not the test that called it.
    static void Tap(const std::string& path) {
        engine::Vector2 centre;
        ASSERT_TRUE(engine::UiEventSystem::ScreenCenterOf(Find(path), centre)) << path;
        engine::UiEventSystem::Inject({1, engine::PointerEvent::Phase::Down, centre});
        engine::UiEventSystem::Inject({1, engine::PointerEvent::Phase::Up, centre});
        Frames(1);
    }
    // An unknown target or field gives nullopt, which equals no json value, so a comparison with
    // json(false) fails too.
    static std::optional<nlohmann::json> Get(const char* target, const char* field) {
        const auto* getter = engine::DriverRegistry::FindValue(target, field);
        return getter ? (*getter)() : std::nullopt;
    }
    // The arguments travel as a json array, one element for each parameter. The call must answer
    // with something that tests false.
    static void Call(const char* target, const char* method, nlohmann::json args = nlohmann::json::array()) {
        const auto* entry = engine::DriverRegistry::FindMethod(target, method);
        ASSERT_NE(entry, nullptr) << target << "." << method;
        ASSERT_TRUE(entry->live()) << target;
        EXPECT_FALSE(entry->call(args));
        Frames(1);
    }

private:
    std::filesystem::path _dir;
};
