#pragma once
// A box of the boss prize panel (Ads_Boss).
#include "game/ads/AdsBoxSlot.h"

class AdsBossSlot : public AdsBoxSlot {};
