#pragma once
// The win popup's offer of the guns the current mission has just made available, for coins.
#include <vector>

#include "game/ads/AdsGunSlot.h"
#include "game/ads/AdsItemOffer.h"

class Ads_Gun : public AdsItemOffer<AdsGunSlot> {
public:
    std::vector<engine::Ref<AdsGunSlot>> GunList;

    void Show() { ShowItems(GunList, WeaponModels::GetGunByMissionIndexList()); }
};
