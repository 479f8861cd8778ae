#pragma once
// The five Rescue missions of ten maps each, and the player's place among them (MissionData).
#include <vector>

#include "game/models/MissionConfig.h"
#include "game/models/MissionData.h"

namespace MissionModels {

inline constexpr int MapsPerMission = 10;

const std::vector<MissionConfig>& MissionList();
const MissionData& GetData();

// The row at MissionIndex; nothing once all fifty levels are won (MissionIndex 5).
const MissionConfig* GetCurrentConfig();

// Moves on by one map, wrapping from map 10 to map 1 of the next mission; saves.
void NextMapIndex();

}  // namespace MissionModels
