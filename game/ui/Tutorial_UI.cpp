/*
 * Decides from saved Rescue progress alone; the hide event is subscribed at any level.
 */
#include "game/ui/Tutorial_UI.h"

#include "game/models/GameModels.h"
#include "game/player/OutsideCalls.h"

void Tutorial_UI::Start() {
    const int level = GameModels::GetData().MaxLevelRescue;
    Open(level == 1 || level == 2, OutsideCalls::TutorialHide);
}
