#pragma once
// The levels left before the Giant waves open (they open at Rescue level 11).
#include "game/ui/LevelsLeftPanel.h"

class PanelGiantLevelLeft_UI : public LevelsLeftPanel<PanelGiantLevelLeft_UI> {
public:
    static constexpr int OpensAt = 11;
};
