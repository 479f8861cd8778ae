/*
 * Holds the one outfit list, created empty on first use.
 */
#include "game/models/OutFitModels.h"

std::vector<OutFitConfig>& OutFitModels::Catalogue() {
    static std::vector<OutFitConfig> list;
    return list;
}
