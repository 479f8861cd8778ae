#pragma once
// The in-game controls on the screen canvas: the look area (the on-screen look stick) over the left
// of the screen, the aim panel on the right with the fire area, the aim toggle and the grenade
// button with its count, and the crosshair in the centre.
//
//   <canvas>
//     LookArea        LookStick
//     PanelAim        the fire controls' side (the aim-side setting moves it)
//       FireArea      PlayerTouchToFire
//       ButtonAiming  ButtonAiming, with its Giant hint
//       ButtonGrenade ButtonGrenade, TxtNumberGrenade
//     Crosshair       Crosshair, Icon
#include "engine/core/GameObject.h"

namespace TouchControlsTemplate {

inline constexpr int Grenades = 3;

// Builds the controls under `canvas` (a screen canvas with a RectTransform) and returns the aim panel.
engine::GameObject* Build(engine::Transform& canvas);

}  // namespace TouchControlsTemplate
