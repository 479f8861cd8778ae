#pragma once
// The win popup's offer of the grips the current mission has just made available, for coins.
#include <vector>

#include "game/ads/AdsGripSlot.h"
#include "game/ads/AdsItemOffer.h"

class Ads_Grip : public AdsItemOffer<AdsGripSlot> {
public:
    std::vector<engine::Ref<AdsGripSlot>> GripList;

    void Show() { ShowItems(GripList, GripModels::GetGripByMissionIndexList()); }
};
