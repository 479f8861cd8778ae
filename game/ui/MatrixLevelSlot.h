#pragma once
// One wave of the Matrix map, drawn from the Matrix wave progress.
#include "game/ui/WaveLevelSlot.h"

class MatrixLevelSlot : public WaveLevelSlot {
public:
    void Config(int level);
};
