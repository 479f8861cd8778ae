#pragma once
// Outfits and the player's outfits (OutFitData). The catalogue has no rows, so the outfit screen shows
// none; ownership is still recorded like that of the other items.
#include <vector>

#include "game/models/ItemModels.h"
#include "game/models/OutFitConfig.h"
#include "game/models/OutFitData.h"

class OutFitModels : public ItemModels<OutFitModels, OutFitData, OutFitConfig, &VeskConfig::OutFitData> {
public:
    static const std::vector<OutFitConfig>& ConfigList();

private:
    friend ItemModels;
    static const std::vector<OutFitConfig>& Rows() { return ConfigList(); }
};
