/*
 * Copies catalogue rows in order but drops the Sniper ones, so a position in the list may differ
 * from the catalogue's.
 */
#include "game/ui/ShopRules.h"

#include "game/models/WeaponModels.h"

namespace ShopRules {

std::vector<WeaponConfig> ListedGuns() {
    std::vector<WeaponConfig> listed;
    for (const WeaponConfig& gun : WeaponModels::ConfigList())
        if (gun.Type != GameEnum::WeaponType::Sniper)
            listed.push_back(gun);
    return listed;
}

}  // namespace ShopRules
