/*
 * Supplies the fixed scope rows that lookups and mission offers read; at MissionIndex 1, rows 3
 * and 4 are offered while unowned.
 */
#include "game/models/ScopeModels.h"

const std::vector<ScopeConfig>& ScopeModels::ConfigList() {
    // Id, Name, Damage bonus, Money, MissionShow.
    static const std::vector<ScopeConfig> list = {
        {1, "AT3", 20, 500, 0},       {2, "Bushnell", 20, 600, 0}, {3, "TRUGLO", 50, 700, 1},
        {4, "Monstrum", 50, 800, 1},  {5, "Pinty", 80, 900, 2},    {6, "SOROVEE ", 80, 1000, 2},
        {7, "Gamo BSA", 100, 100, 3}, {8, "SVBONY", 100, 100, 3},
    };
    return list;
}
