#pragma once
// A gun of the win popup's gun offer.
#include "game/ads/AdsItemSlot.h"
#include "game/models/WeaponConfig.h"
#include "game/models/WeaponModels.h"

class AdsGunSlot : public AdsItemSlot<WeaponModels, WeaponConfig> {
protected:
    std::string SpritePrefix() const override { return "gun_"; }
};
