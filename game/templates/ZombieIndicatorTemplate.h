#pragma once
// The on-screen pointers to the zombies: the kill-all panel's arrow toward a remaining enemy, and the
// blood warning panel (a red edge over the screen, hidden until asked for).
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ZombieIndicatorTemplate {

// The arrow "Indicator" with its KillAllIndicatorUI, at the centre of `panel`.
engine::GameObject* BuildKillAllArrow(engine::Transform& panel);
// "BloodWarning" with its BloodWarningUI over the whole of `canvas`; its panel starts hidden.
engine::GameObject* BuildBloodWarning(engine::Transform& canvas);

}  // namespace ZombieIndicatorTemplate
