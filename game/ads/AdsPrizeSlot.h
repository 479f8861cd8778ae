#pragma once
// A box of the ordinary prize panel (Ads_Prize).
#include "game/ads/AdsBoxSlot.h"

class AdsPrizeSlot : public AdsBoxSlot {};
