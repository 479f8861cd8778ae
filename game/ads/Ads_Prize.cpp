/*
 * Ties the shared prize panel to the ordinary level's reward identifier and to the best prize kept
 * in GameModels.
 */
#include "game/ads/Ads_Prize.h"

#include "game/ads/AdsRewardID.h"
#include "game/models/GameModels.h"

int Ads_Prize::RewardId() const {
    return AdsRewardID::OpenPrize;
}

int Ads_Prize::StoredBestPrize() const {
    return GameModels::GetData().BestPrize;
}

void Ads_Prize::StoreBestPrize(int prize) const {
    GameModels::SetBestPrize(prize);
}

std::vector<AdsBoxSlot*> Ads_Prize::Slots() const {
    std::vector<AdsBoxSlot*> slots;
    // Unassigned entries are skipped, since the panel uses each returned pointer without a null
    // check.
    for (const auto& slot : PrizeSlots)
        if (slot)
            slots.push_back(slot.Get());
    return slots;
}
