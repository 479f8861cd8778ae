#pragma once
// The game scene's dialogs on their canvas: the win popup (prize, totals, helicopter progress, the
// follow-up offers, the coin, energy and phone effects), the lose popup, the pause popup; the
// menu's coming-soon notice; and the floating tooltip and the confirm dialog, for a canvas drawn
// above them. Objects are named for the
// driver's paths ("Canvas/PopupWin/PanelMain/ButtonNext").
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace PopupTemplates {

// Icons per flying-icon effect.
inline constexpr int FlyIconCount = 10;

// Under `canvas` (a screen canvas): PopupWin, PopupLose and PopupPause.
void BuildEndOfLevelPopups(engine::Transform& canvas);
// Under `canvas` (the menu's screen canvas): PopupComingSoon.
void BuildMenuPopups(engine::Transform& canvas);
// Under `canvas`: TooltipUI and PopupConfirm.
void BuildMessages(engine::Transform& canvas);

}  // namespace PopupTemplates
