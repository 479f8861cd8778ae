#pragma once
// The Giant wave map of the menu (see PopupWaveMap).
#include "game/ui/GiantLevelSlot.h"
#include "game/ui/PopupWaveMap.h"
#include "game/ui/WaveMapRules.h"

class PopupGiantMap : public PopupWaveMap<PopupGiantMap, GiantLevelSlot> {
public:
    static constexpr const WaveMapRules& Rules = GiantMapRules;
};
