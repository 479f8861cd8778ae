#pragma once
// The grips (a fire-rate bonus) and the player's grips (GripData). Changes are saved at once; Buy takes no
// coins.
#include <vector>

#include "game/models/GripConfig.h"
#include "game/models/GripData.h"

namespace GripModels {

const std::vector<GripConfig>& ConfigsList();
const GripData& GetData();
const GripConfig* GetConfig(int id);

void Buy(int id);
bool IsBuy(int id);
void Open(int id);
bool IsOpen(int id);
void Equip(int id);

// Unowned rows offered in the current mission, in catalogue order.
std::vector<GripConfig> GetGripByMissionIndexList();

}  // namespace GripModels
