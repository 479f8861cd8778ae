#pragma once
// Everything the executable needs from the game: the scenes, the first scene's name, the values and
// handlers the automation driver may reach.
#include "engine/app/App.h"
#include "game/scenes/LevelTemplates.h"

namespace GameSetup {

inline constexpr const char* FirstScene = "SplashScene";

// The scenes with the build settings, and the templates of the game's objects and levels; the levels
// listed.
LevelTemplates::Report RegisterScenesAndTemplates(const engine::AppOptions& options);

// Registers the scenes, templates and driver entries; safe to call more than once (tests).
void Register(const engine::AppOptions& options);

// The game's entry; --showcase opens the model showcase scene first instead of the splash.
engine::GameEntry Entry(const engine::AppOptions& options = {});

}  // namespace GameSetup
