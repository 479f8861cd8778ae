/*
 * Passes the stored Matrix progress to the drawing inherited from WaveLevelSlot.
 */
#include "game/ui/MatrixLevelSlot.h"

#include "game/models/GameModels.h"

void MatrixLevelSlot::Config(int level) {
    Draw(level, GameModels::GetData().MaxLevelMatrix);
}
