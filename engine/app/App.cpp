/*
 * Starts the engine, runs the game in one of three ways and shuts everything down in order. A
 * driver steps frames through hooks, a window runs its own loop, and a headless run steps
 * simulated frames until it is told to quit or its time is up. Start-up failures return 1 before
 * any frame runs.
 */
#include "engine/app/App.h"

#include <cstdio>
#include <cstdlib>

#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/app/WindowedRun.h"
#include "engine/core/World.h"
#include "engine/audio/AudioDevice.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Window.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/prefs/DataFolder.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/prefs/SqlitePreferenceStore.h"

namespace engine {

namespace {
bool OpenStore(const AppOptions& options) {
    auto folder = DataFolder(options.dataDir);
    if (!folder) {
        Log::Error("no data folder for the preference store");
        return false;
    }
    auto store = SqlitePreferenceStore::Open(*folder / SqlitePreferenceStore::FileName);
    // Both failures are logged by the time false is returned, and the store is handed to
    // PlayerPrefs only once it is open.
    if (!store) return false;  // Open logged what failed
    PlayerPrefs::SetStore(std::move(store));
    return true;
}
}  // namespace

int RunApp(const AppOptions& options, GameEntry& game) {
    Log::Init();
    // The final 0 keeps a value already set in the environment. This has to come before the audio
    // device is opened.
    if (options.headless || options.driver) setenv("SDL_AUDIODRIVER", "dummy", 0);
    // Seeded ahead of the services and the game's own set-up, so that their random draws follow
    // from the seed too.
    Random::InitState(options.seed);
    EngineServices::Install(game.services ? game.services() : std::vector<FrameHooks*>{});
    if (!OpenStore(options)) {
        Log::Error("cannot start without a working preference store");
        return 1;
    }
    // Headless wins over everything else, and a driver gets a window only when offscreen is also
    // asked for.
    bool windowed = !options.headless && (!options.driver || options.offscreen);
    if (windowed && !OpenWindow(options)) {
        // An offscreen window was asked for explicitly, so failing to get one ends the run; an
        // ordinary window falls back to headless.
        if (options.offscreen) {
            Log::Error("--offscreen: no offscreen window could be opened");
            return 1;
        }
        Log::Warn("no window could be opened: running headless");
        windowed = false;
    }
    UiEventSystem::SetPointerSource([]() -> const std::vector<PointerEvent>& { return Input::PointerEvents(); });
    // Has to follow the window attempt, because a fallback to headless also makes the audio
    // silent.
    AudioDevice::Open({.silent = !windowed || options.offscreen || options.driver});
    if (windowed && !options.offscreen) Input::EnableControllers();
    if (game.setUp) game.setUp(options);
    if (!SceneManager::LoadSceneNow(game.firstScene)) return 1;

    GameLoop& loop = GameLoop::Instance();
    if (options.driver) {
        DriverHooks hooks;
        hooks.runFrame = [&loop, windowed](bool draw) {
            if (windowed) PumpEvents();
            loop.RunFrame(kSimulatedFrame, draw);
        };
        // Without a window the screenshot hook stays empty. In the hook, nullopt means success and
        // a string is the error.
        if (windowed)
            hooks.screenshot = [](const std::string& file) -> DriverHooks::Error {
                if (!RenderSystem::Instance().Screenshot(file)) return std::string("cannot write '") + file + "'";
                return std::nullopt;
            };
        hooks.stick = [](float x, float y) { Input::HoldLook({x, y}); };
        FillInterfaceHooks(hooks);
        hooks.focus = [](bool paused) { World::BroadcastApplicationPause(paused); };
        // Comes after the engine's hooks are filled in, so the game can add to them or replace
        // them.
        if (game.driverHooks) game.driverHooks(hooks);
        Driver driver(std::move(hooks));
        driver.RunStdio();
    } else if (windowed) {
        FrameTimes times;
        RunWindowed(options.frameTimes ? &times : nullptr);
        if (options.frameTimes)
            std::fputs(times.Describe().c_str(), stdout);
    } else {
        while (!Application::QuitRequested()) {
            loop.RunFrame(kSimulatedFrame);
            // Tested after the frame, so a short limit still runs one; zero or less means no
            // limit.
            if (options.seconds > 0 && Time::unscaledTimeAsDouble() >= options.seconds) break;
        }
    }

    // The game shuts down while its scene still exists. Preferences are saved after the scenes are
    // reset, so values set during that teardown are included.
    if (game.shutDown) game.shutDown();
    SceneManager::Reset();
    PlayerPrefs::Save();
    AudioDevice::Close();
    Input::DisableControllers();
    Window::Close();
    return 0;
}

}  // namespace engine
