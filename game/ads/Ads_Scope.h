#pragma once
// The win popup's offer of the scopes the current mission has just made available, for coins.
#include <vector>

#include "game/ads/AdsItemOffer.h"
#include "game/ads/AdsScopeSlot.h"

class Ads_Scope : public AdsItemOffer<AdsScopeSlot> {
public:
    std::vector<engine::Ref<AdsScopeSlot>> ScopeList;

    void Show() { ShowItems(ScopeList, ScopeModels::GetScopeByMissionIndexList()); }
};
