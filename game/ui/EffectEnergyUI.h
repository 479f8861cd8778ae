#pragma once
// The flying energy icons that celebrate a gain.
#include "game/ui/FlyIconsEffect.h"

class EffectEnergyUI : public FlyIconsEffect<EffectEnergyUI, false> {};
