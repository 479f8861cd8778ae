#pragma once
// Everything the executable needs from the game: the scenes, the first scene's name, the values and
// handlers the automation driver may reach.
#include "engine/app/App.h"

namespace GameSetup {

inline constexpr const char* FirstScene = "SplashScene";

// Registers the scenes and driver entries; safe to call more than once (tests).
void Register(const engine::AppOptions& options);

engine::GameEntry Entry();

}  // namespace GameSetup
