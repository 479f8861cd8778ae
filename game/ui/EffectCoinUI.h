#pragma once
// The flying coin icons that celebrate a gain.
#include "game/ui/FlyIconsEffect.h"

class EffectCoinUI : public FlyIconsEffect<EffectCoinUI, true> {};
