#pragma once
// The levels left before the Matrix waves open (they open at Rescue level 21).
#include "game/ui/LevelsLeftPanel.h"

class PanelMatrixLevelLeft_UI : public LevelsLeftPanel<PanelMatrixLevelLeft_UI> {
public:
    static constexpr int OpensAt = 21;
};
