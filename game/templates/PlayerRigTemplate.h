#pragma once
// The player's first-person rig: the character with its movement, hand placement and look control,
// the world camera (which outside virtual cameras may take over) with the arms camera drawing the
// arms and the inventory of all sixteen guns over it, the knife, the death blood and the point enemy
// shots fly at.
//
//   Player            Character, Movement, CharacterKinematics, PlayerRotation, PlayerDesktopControls,
//                     PlayerTimeHandle, body and capsule
//     TargetPoint
//     Blood           (inactive)
//     CameraWorld     Camera "MainCamera", CameraBrain, PlayerCameraManager
//       CameraDepth   Camera drawing only the first-person layer
//       Arms          arms and hands, their Animator, event receiver and audio source
//         WeaponBone
//           Inventory one gun per catalogue row, in catalogue order (inactive until equipped)
//           GripLeft, GripRight   where the hands go
//         Knife       (hidden)
#include "engine/core/GameObject.h"

namespace PlayerRigTemplate {

// Fills `player` (an object of the game scene, usually a child of the helicopter); components it
// already has are kept and set up.
void Build(engine::GameObject& player);

}  // namespace PlayerRigTemplate
