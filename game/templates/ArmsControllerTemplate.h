#pragma once
// The animation controllers of the rig: one for the arms per gun family (every action the
// character plays, with the events that complete it), and one for each family's gun itself (its
// fire, reload and slide states).
//
// Arms layers and states (events in brackets, at the family's times):
//   Layer Base               Idle, Run (while "Running")
//   Layer Overlay            Empty, Fire, Fire Empty [PlaySound fireEmpty]
//   Layer Holster            Empty, Holster [AnimationEndedHolster] while "Holstered", Holstered,
//                            Unholster [AnimationEndedHolster]
//   Layer Actions            Empty,
//                            Reload [SetActiveMagazine off/on, FillAmmunition 0, AnimationEndedReload],
//                            Reload Empty [the same, SetSlideBack off],
//                            Reload Open > Reload Insert [FillAmmunition 1 each pass] while
//                            "Reloading" > Reload Close [AnimationEndedReload],
//                            Bolt while "Bolt Action" [AnimationEndedBolt],
//                            Inspect [AnimationEndedInspect]
//   Layer Actions Arm Left   Empty, Grenade Throw [Grenade, AnimationEndedGrenadeThrow],
//                            Knife Attack [SetActiveKnife on/off, AnimationEndedMelee]
//   Layer Actions Arm Right  Empty, Grenade Throw, Knife Attack (the same motion, no events)
// The shot's own sound is played by the character with the shot, so firing sends no event.
// Every action returns to Empty when its clip ends. The base and action states pose the weapon bone
// ("WeaponBone" under the arms) so that the character's offsets add to a fresh pose every frame.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"
#include "game/player/GunFamily.h"

namespace ArmsControllerTemplate {

// Where the weapon bone rests under the arms.
inline constexpr engine::Vector3 WeaponBoneRest{0.14f, -0.15f, 0.44f};

// Shared per family.
const engine::AnimatorControllerRef& Arms(GunFamily family);
const engine::AnimatorControllerRef& Gun(GunFamily family);

}  // namespace ArmsControllerTemplate
