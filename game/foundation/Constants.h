#pragma once
// Game-wide limits, scene names and the one build setting the game logic reads (the store page).
#include <string>
#include <string_view>

namespace Constants {

// Levels per game type; a stored next level above these means every level of the type was played.
inline constexpr int MaxLevelRescue = 50;
inline constexpr int MaxLevelGiant = 10;
inline constexpr int MaxLevelMatrix = 10;
// Stored next Rescue level from which the Giant and Matrix types open.
inline constexpr int RequireGiantLevel = 11;
inline constexpr int RequireMatrixLevel = 21;

inline constexpr std::string_view MenuScene = "MenuScene";
inline constexpr std::string_view GameScene = "GameScene";
inline constexpr std::string_view LoadingScene = "LoadingScene";

// Time scale a street cannon asks for while it fires at the helicopter.
inline constexpr float TimeScaleCannon = 0.2f;
// Rescue level of the rating prompt when the remote configuration gives none (0).
inline constexpr int RateLevel = 8;

// The address used until the app applies its settings file at start-up.
inline constexpr std::string_view DefaultGameUrl =
    "https://play.google.com/store/apps/details?id=com.rotorfall.game";

// Store page address opened by the rating popup; a build setting the app sets from its settings.
const std::string& GameUrl();
// An empty address is ignored so a settings file without one keeps the default.
void SetGameUrl(std::string_view url);

}  // namespace Constants
