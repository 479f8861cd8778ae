#pragma once
// The Matrix wave map of the menu (see PopupWaveMap).
#include "game/ui/MatrixLevelSlot.h"
#include "game/ui/PopupWaveMap.h"
#include "game/ui/WaveMapRules.h"

class PopupMatrixMap : public PopupWaveMap<PopupMatrixMap, MatrixLevelSlot> {
public:
    static constexpr const WaveMapRules& Rules = MatrixMapRules;
};
