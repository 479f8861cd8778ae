#pragma once
// The flying phone icons that celebrate a gain.
#include "game/ui/FlyIconsEffect.h"

class EffectMatrixPhoneUI : public FlyIconsEffect<EffectMatrixPhoneUI, false> {};
