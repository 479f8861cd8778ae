#pragma once
// The shop's 3D showcase in the menu: every gun model with its scopes and grips on a turntable
// left of the shop panel, in front of the menu camera.
//
//   TP_ShowCase            TP_ShowCase (always active, so the shop finds it)
//     Stage                shown with the shop only
//       Turntable          Rotate (spins about the vertical)
//         Pose             Animator: the weapon type's presentation pose
//           TP_Gun_<id>    TP_Gun, one per gun of the gun table
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace ShowCaseTemplate {

// Builds the showcase under `camera` and answers its stage (inactive).
engine::GameObject* Build(engine::Transform& camera);

}  // namespace ShowCaseTemplate
