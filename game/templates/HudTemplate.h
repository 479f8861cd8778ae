#pragma once
// The heads-up interface of the game scene (balances and level along the top, the kill counter, the
// pause button, the helicopter's finishing panel, the pointer toward a charging cannon out of view) and
// the balance panels of the menu.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

class HellicopterController;

namespace HudTemplate {

// Under the game scene's canvas; the finishing panel is handed to `helicopter` when given.
void BuildGameHud(engine::Transform& canvas, HellicopterController* helicopter);
// PanelMoney_UI, PanelEnergy_UI and PanelPhone_UI along the top of a menu canvas.
void BuildMenuBalances(engine::Transform& canvas);

}  // namespace HudTemplate
