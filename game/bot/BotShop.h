#pragma once
// Which gun the bot buys or equips between levels, as a player spending the coins of the levels
// before: the one with the most damage per minute among those it owns or can pay for. Sniper rifles
// are the Giant waves' own guns and are never chosen.
#include <vector>

#include "game/models/WeaponConfig.h"
#include "game/ui/ShopRules.h"

namespace BotShop {

struct Offer {
    WeaponConfig Gun;
    ShopRules::TapResult Tap = ShopRules::TapResult::Nothing;
};

// The index in `offers` of the gun to tap, or -1 when none is owned or affordable.
int Pick(const std::vector<Offer>& offers);

}  // namespace BotShop
