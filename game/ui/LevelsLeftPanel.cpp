/*
 * Subtracts Rescue progress from the opening level each panel class supplies as OpensAt: 11 - 8
 * shows "3 levels left", and 11 - 11 hides the panel.
 */
#include "game/ui/LevelsLeftPanel.h"

#include <string>

#include "game/models/GameModels.h"
#include "game/ui/PanelGiantLevelLeft_UI.h"
#include "game/ui/PanelMatrixLevelLeft_UI.h"

template <class Self>
void LevelsLeftPanel<Self>::Start() {
    const int left = Self::OpensAt - GameModels::GetData().MaxLevelRescue;
    if (!Panel)
        return;
    Panel->SetActive(left > 0);
    if (left > 0 && TxtLevel)
        TxtLevel->SetText(std::to_string(left) + " levels left");
}

// The template's body is in this source file, so every panel built on it needs an instantiation
// here to link.
template class LevelsLeftPanel<PanelGiantLevelLeft_UI>;
template class LevelsLeftPanel<PanelMatrixLevelLeft_UI>;
