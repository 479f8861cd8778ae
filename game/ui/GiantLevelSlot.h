#pragma once
// One wave of the Giant map, drawn from the Giant wave progress.
#include "game/ui/WaveLevelSlot.h"

class GiantLevelSlot : public WaveLevelSlot {
public:
    void Config(int level);
};
