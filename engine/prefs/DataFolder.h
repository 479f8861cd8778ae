#pragma once
// Where the player's files live.
#include <filesystem>
#include <optional>

namespace engine {

// The per-user data folder, created if missing: `override` (the --data-dir option) when given, else
// the folder SDL_GetPrefPath("Rotorfall", "Rotorfall") names on Linux, found here without SDL:
// $XDG_DATA_HOME/Rotorfall/Rotorfall, or ~/.local/share/Rotorfall/Rotorfall. Nothing, with the reason
// logged, when no folder can be made.
std::optional<std::filesystem::path> DataFolder(const std::optional<std::filesystem::path>& override);

}  // namespace engine
