/*
 * Ties the shared prize panel to the boss reward identifier and to the boss best prize kept in
 * GameModels.
 */
#include "game/ads/Ads_Boss.h"

#include "game/ads/AdsRewardID.h"
#include "game/models/GameModels.h"

int Ads_Boss::RewardId() const {
    return AdsRewardID::OpenPrizeBoss;
}

int Ads_Boss::StoredBestPrize() const {
    return GameModels::GetData().BestPrizeBoss;
}

void Ads_Boss::StoreBestPrize(int prize) const {
    GameModels::SetBestPrizeBoss(prize);
}

std::vector<AdsBoxSlot*> Ads_Boss::Slots() const {
    std::vector<AdsBoxSlot*> slots;
    // Empty references are dropped here because the panel calls every returned slot without a
    // check.
    for (const auto& slot : BossSlots)
        if (slot)
            slots.push_back(slot.Get());
    return slots;
}
