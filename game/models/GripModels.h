#pragma once
// The grips (a fire-rate bonus) and the player's grips (GripData).
#include <vector>

#include "game/models/GripConfig.h"
#include "game/models/GripData.h"
#include "game/models/ItemModels.h"

class GripModels : public ItemModels<GripModels, GripData, GripConfig, &VeskConfig::GripData> {
public:
    static const std::vector<GripConfig>& ConfigsList();
    // Unowned grips offered in the current mission, in catalogue order.
    static std::vector<GripConfig> GetGripByMissionIndexList() { return OfferedInCurrentMission(); }

private:
    friend ItemModels;
    static const std::vector<GripConfig>& Rows() { return ConfigsList(); }
};
