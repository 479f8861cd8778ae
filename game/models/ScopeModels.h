#pragma once
// The scopes (a damage bonus for every shot) and the player's scopes (ScopeData).
#include <vector>

#include "game/models/ItemModels.h"
#include "game/models/ScopeConfig.h"
#include "game/models/ScopeData.h"

class ScopeModels : public ItemModels<ScopeModels, ScopeData, ScopeConfig, &VeskConfig::ScopeData> {
public:
    static const std::vector<ScopeConfig>& ConfigList();
    // Unowned scopes offered in the current mission, in catalogue order.
    static std::vector<ScopeConfig> GetScopeByMissionIndexList() { return OfferedInCurrentMission(); }

private:
    friend ItemModels;
    static const std::vector<ScopeConfig>& Rows() { return ConfigList(); }
};
