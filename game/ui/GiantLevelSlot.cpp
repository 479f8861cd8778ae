/*
 * Passes the level and the stored Giant progress to the shared slot drawing.
 */
#include "game/ui/GiantLevelSlot.h"

#include "game/models/GameModels.h"

void GiantLevelSlot::Config(int level) {
    Draw(level, GameModels::GetData().MaxLevelGiant);
}
