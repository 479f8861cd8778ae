#pragma once
// Outfits and the player's outfits (OutFitData). The catalogue has no rows, so the outfit screen shows
// none; the operations work like the helicopter ones of the same names. Changes are saved at once.
#include <vector>

#include "game/models/OutFitConfig.h"
#include "game/models/OutFitData.h"

namespace OutFitModels {

const std::vector<OutFitConfig>& ConfigList();
const OutFitData& GetData();
const OutFitConfig* GetConfig(int id);

void Buy(int id);
bool IsBuy(int id);
void Open(int id);
bool IsOpen(int id);
void Equip(int id);

}  // namespace OutFitModels
