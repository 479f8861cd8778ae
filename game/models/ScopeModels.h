#pragma once
// The scopes (a damage bonus for every shot) and the player's scopes (ScopeData). Changes are saved at once;
// Buy takes no coins.
#include <vector>

#include "game/models/ScopeConfig.h"
#include "game/models/ScopeData.h"

namespace ScopeModels {

const std::vector<ScopeConfig>& ConfigList();
const ScopeData& GetData();
const ScopeConfig* GetConfig(int id);

void Buy(int id);
bool IsBuy(int id);
void Open(int id);
bool IsOpen(int id);
void Equip(int id);

// Unowned rows offered in the current mission, in catalogue order.
std::vector<ScopeConfig> GetScopeByMissionIndexList();

}  // namespace ScopeModels
