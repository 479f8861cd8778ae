#pragma once
// Which gun the bot buys or equips between levels, as a player spending the coins of the levels
// before: the one that deals the most damage over a minute of held fire, magazine changes counted,
// among those it owns or can pay for. A gun for sale is bought only when it beats every owned gun by a
// clear margin; a slight gain is not worth the coins a real upgrade a few levels on will need. Sniper
// rifles are the Giant waves' own guns and are never chosen.
#include <vector>

#include "game/models/WeaponConfig.h"
#include "game/ui/ShopRules.h"

namespace BotShop {

// A gun for sale must deal at least this share (in percent) of the best owned gun's damage.
inline constexpr double UpgradePercent = 125;

struct Offer {
    WeaponConfig Gun;
    ShopRules::TapResult Tap = ShopRules::TapResult::Nothing;
};

// Damage over a minute of held fire: magazines emptied at the gun's rate, each followed by the
// reload from empty (a round at a time for guns that reload so).
double SustainedDamagePerMinute(const WeaponConfig& gun);

// The index in `offers` of the gun to tap, or -1 when none is owned or worth buying.
int Pick(const std::vector<Offer>& offers);

}  // namespace BotShop
