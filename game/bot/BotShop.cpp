/*
 * Ranks guns by the damage they deal over a minute of held fire, counting the time lost between
 * magazines. Pick runs the ranking twice through Best, over the offers whose tap equips and over
 * those whose tap buys, then weighs the two winners against each other.
 */
#include "game/bot/BotShop.h"

#include "game/player/GunFamilySettings.h"
#include "game/player/GunSettings.h"

namespace BotShop {
namespace {

// The best of the offers with the given tap, or -1.
int Best(const std::vector<Offer>& offers, ShopRules::TapResult tap) {
    int best = -1;
    for (size_t i = 0; i < offers.size(); ++i) {
        const Offer& o = offers[i];
        if (o.Gun.Type == GameEnum::WeaponType::Sniper || o.Tap != tap)
            continue;
        // The strict comparison keeps the earlier offer when two guns are equal.
        if (best < 0 || SustainedDamagePerMinute(o.Gun) > SustainedDamagePerMinute(offers[best].Gun))
            best = static_cast<int>(i);
    }
    return best;
}

}  // namespace

double SustainedDamagePerMinute(const WeaponConfig& gun) {
    if (gun.FireRate <= 0)
        return 0.0;
    const GunSettings* settings = GunSettings::Find(gun.Id);
    // Without a magazine to empty, the gun is rated as if it fired without a pause.
    if (!settings || settings->MagazineSize <= 0)
        return static_cast<double>(gun.Damage) * gun.FireRate;
    const GunFamilySettings& family = GunFamilySettings::Of(settings->Family);
    const double rounds = settings->MagazineSize;
    const double reload =
        settings->CycledReload
            ? family.ReloadOpenLength + rounds * family.ReloadInsertLength + family.ReloadCloseLength
            : family.ReloadEmptyLength;
    // In seconds: 30 rounds at 600 a minute take 3; with a 0.5 delay and a 1.5 reload the cycle is
    // 5, so 360 rounds leave the gun in a minute instead of 600.
    const double cycle = rounds * 60.0 / gun.FireRate + settings->AutomaticReloadOnEmptyDelay + reload;
    return gun.Damage * rounds * 60.0 / cycle;
}

int Pick(const std::vector<Offer>& offers) {
    const int owned = Best(offers, ShopRules::TapResult::Equip);
    const int sale = Best(offers, ShopRules::TapResult::Buy);
    if (sale < 0)
        return owned;
    if (owned < 0)
        return sale;
    const double gain = SustainedDamagePerMinute(offers[sale].Gun) * 100.0;
    // Both sides carry a factor of 100: against an owned gun of 1000, one for sale needs 1250 or
    // more.
    return gain >= SustainedDamagePerMinute(offers[owned].Gun) * UpgradePercent ? sale : owned;
}

}  // namespace BotShop
