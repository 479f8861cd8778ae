#pragma once
// The menu's screens on its canvas, each a dialog named for the driver's paths
// ("Canvas/PopupWeapon/PanelMain/ContentGun/GunSlot_0"): the shop with its tabs, slots and details
// and the try-gun offer. The shop's 3D showcase is built by ShowCaseTemplate; its stage is handed
// in here.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MenuPopupTemplates {

// Under `canvas` (the menu's screen canvas): PopupWeapon and PopupTryGun.
void Build(engine::Transform& canvas, engine::GameObject* showCaseStage);

}  // namespace MenuPopupTemplates
