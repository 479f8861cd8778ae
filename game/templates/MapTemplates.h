#pragma once
// The menu's three maps on its canvas, named for the driver's paths: PopupMap (the Rescue
// missions, "Canvas/PopupMap/PanelMain/Levels/LevelSlot_1".."_10"), PopupGiantMap and
// PopupMatrixMap (".../PanelLevel/LevelSlot_1".."_10", "PanelRequire", "ButtonPlay").
#include "engine/core/Transform.h"

namespace MapTemplates {

void Build(engine::Transform& canvas);

}  // namespace MapTemplates
