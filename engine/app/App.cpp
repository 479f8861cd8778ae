#include "engine/app/App.h"

#include <cstdlib>

#include "engine/app/GameLoop.h"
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
    if (!store) return false;  // Open logged what failed
    PlayerPrefs::SetStore(std::move(store));
    return true;
}
}  // namespace

int RunApp(const AppOptions& options, GameEntry& game) {
    Log::Init();
    if (options.headless || options.driver) setenv("SDL_AUDIODRIVER", "dummy", 0);
    Random::InitState(options.seed);
    if (!OpenStore(options)) {
        Log::Error("cannot start without a working preference store");
        return 1;
    }
    if (game.setUp) game.setUp(options);
    if (!SceneManager::LoadSceneNow(game.firstScene)) return 1;

    GameLoop& loop = GameLoop::Instance();
    if (options.driver) {
        DriverHooks hooks;
        hooks.runFrame = [&loop] { loop.RunFrame(kSimulatedFrame); };
        if (game.driverHooks) game.driverHooks(hooks);
        Driver driver(std::move(hooks));
        driver.RunStdio();
    } else {
        if (!options.headless) Log::Warn("this build has no window yet: running headless");
        while (!Application::QuitRequested()) {
            loop.RunFrame(kSimulatedFrame);
            if (options.seconds > 0 && Time::unscaledTimeAsDouble() >= options.seconds) break;
        }
    }

    if (game.shutDown) game.shutDown();
    SceneManager::Reset();
    PlayerPrefs::Save();
    return 0;
}

}  // namespace engine
