/*
 * Writes the stored MaxLevelRescue into the label once, at Start.
 */
#include "game/ui/PanelLevel_UI.h"

#include <string>

#include "game/models/GameModels.h"

void PanelLevel_UI::Start() {
    if (TxtLevel)
        TxtLevel->SetText("LEVEL " + std::to_string(GameModels::GetData().MaxLevelRescue));
}
