#pragma once
// A grip of the win popup's grip offer.
#include "game/ads/AdsItemSlot.h"
#include "game/models/GripConfig.h"
#include "game/models/GripModels.h"

class AdsGripSlot : public AdsItemSlot<GripModels, GripConfig> {
protected:
    std::string SpritePrefix() const override { return "grip_"; }
};
