#pragma once
// A scope of the win popup's scope offer.
#include "game/ads/AdsItemSlot.h"
#include "game/models/ScopeConfig.h"
#include "game/models/ScopeModels.h"

class AdsScopeSlot : public AdsItemSlot<ScopeModels, ScopeConfig> {
protected:
    std::string SpritePrefix() const override { return "scope_"; }
};
