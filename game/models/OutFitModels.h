#pragma once
// Outfits and the player's outfits (OutFitData). The game's catalogue has no rows, so the outfit
// screen shows none; a build that ships outfits gives its rows at start-up. Ownership is recorded
// like that of the other items.
#include <vector>

#include "game/models/ItemModels.h"
#include "game/models/OutFitConfig.h"
#include "game/models/OutFitData.h"

class OutFitModels : public ItemModels<OutFitModels, OutFitData, OutFitConfig, &VeskConfig::OutFitData> {
public:
    static const std::vector<OutFitConfig>& ConfigList() { return Catalogue(); }
    // Replaces the catalogue (empty by default), before the menu is built.
    static void SetConfigList(std::vector<OutFitConfig> rows) { Catalogue() = std::move(rows); }

private:
    friend ItemModels;
    static const std::vector<OutFitConfig>& Rows() { return ConfigList(); }
    static std::vector<OutFitConfig>& Catalogue();
};
