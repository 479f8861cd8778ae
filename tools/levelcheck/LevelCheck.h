#pragma once
// The rules a level file must meet beyond being readable: the campaign plan, the path and its
// triggers, where the girls, spawners and shooters stand, that every spawner fires and can reach the
// girl, and an ace level's stops.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/flow/LevelData.h"

namespace LevelCheck {

struct Problem {
    std::string File;
    std::string Message;
};

// The sub-mode(s) the campaign plan allows for a template name, or nothing for a name outside the
// three series.
std::optional<std::vector<GameEnum::GameChildType>> PlannedModes(const std::string& name);

// Checks one level already read; `file` names it in the problems.
std::vector<Problem> CheckLevel(const LevelData& level, const std::string& file);
// Reads and checks one file.
std::vector<Problem> CheckFile(const std::filesystem::path& file);

}  // namespace LevelCheck
