#pragma once
// The application shell: opens the preference store, lets the game register itself, loads the first
// scene and runs frames headless, under the automation driver, or in a window.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppOptions.h"
#include "engine/app/Driver.h"
#include "engine/core/FrameHooks.h"

namespace engine {

struct GameEntry {
    std::string firstScene;
    // Registers scenes, templates and driver values; runs after the store is open.
    std::function<void(const AppOptions&)> setUp;
    // Fills the driver hooks that the game owns (event log, ads, the bot, the interface).
    std::function<void(DriverHooks&)> driverHooks;
    // The game's own frame services, in order (engine/loop/EngineServices.h says where they run).
    std::function<std::vector<FrameHooks*>()> services;
    std::function<void()> shutDown;
};

// Returns the process exit status.
int RunApp(const AppOptions& options, GameEntry& game);

// The simulated frame length of headless and driver runs.
inline constexpr float kSimulatedFrame = 1.0f / 60.0f;

}  // namespace engine
