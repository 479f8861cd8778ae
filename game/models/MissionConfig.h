#pragma once
// One Rescue mission: its map title and the prize-box ranges of its ordinary and boss levels.
#include <array>
#include <string>

struct MissionConfig {
    std::string Description;
    // (centre, spread): a box pays a whole number in [centre - spread, centre + spread).
    std::array<int, 2> Prizes{};
    std::array<int, 2> BossPrizes{};
};
