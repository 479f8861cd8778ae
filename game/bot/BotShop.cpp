#include "game/bot/BotShop.h"

namespace BotShop {

int Pick(const std::vector<Offer>& offers) {
    int best = -1;
    long long bestRate = -1;
    for (size_t i = 0; i < offers.size(); ++i) {
        const Offer& o = offers[i];
        if (o.Gun.Type == GameEnum::WeaponType::Sniper)
            continue;
        if (o.Tap != ShopRules::TapResult::Buy && o.Tap != ShopRules::TapResult::Equip)
            continue;
        const long long rate = static_cast<long long>(o.Gun.Damage) * o.Gun.FireRate;
        // Between two as good, the one already owned keeps the coins.
        const bool better = rate > bestRate || (rate == bestRate && o.Tap == ShopRules::TapResult::Equip);
        if (better) {
            best = static_cast<int>(i);
            bestRate = rate;
        }
    }
    return best;
}

}  // namespace BotShop
