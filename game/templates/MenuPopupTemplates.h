#pragma once
// The menu's screens on its canvas, each a dialog named for the driver's paths
// ("Canvas/PopupWeapon/PanelMain/ContentGun/GunSlot_0"): the shop with its tabs, slots and details,
// the try-gun offer, the hangar, the outfit locker and the rating request. The shop's 3D showcase is built by
// ShowCaseTemplate; its stage is handed in here.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace MenuPopupTemplates {

// Under `canvas` (the menu's screen canvas): PopupWeapon, PopupTryGun, PopupHelicopter, PopupOutFit
// and PopupRate.
void Build(engine::Transform& canvas, engine::GameObject* showCaseStage);
// The settings drop-down, top right: PopupSetting with its gear "ButtonSetting" and the switches
// under "Setting"; answers its root for the menu's own interface list.
engine::GameObject* BuildSettings(engine::Transform& canvas);

}  // namespace MenuPopupTemplates
