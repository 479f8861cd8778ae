#pragma once
// The boss sub-mode's interface: its panel and the ordinary level's elements it hides.
// Partial: the rest of the mode comes with its levels.
#include "game/flow/PanelMode.h"

class BossMode : public PanelMode<BossMode> {};
