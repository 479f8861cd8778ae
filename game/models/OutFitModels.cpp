#include "game/models/OutFitModels.h"

const std::vector<OutFitConfig>& OutFitModels::ConfigList() {
    static const std::vector<OutFitConfig> list;
    return list;
}
