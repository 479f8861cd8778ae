#pragma once
// The numbers of the helicopter ride as plain functions, so the flight and the progress bar can be
// checked without a scene.
#include <string>

#include "engine/core/Math.h"
#include "game/foundation/GameEnum.h"

namespace HelicopterRules {

// The finishing flight leaves the map this far along one world axis, over this long.
inline constexpr float FinishDistance = 100.0f;
inline constexpr float FinishDuration = 60.0f;
// Where a straight (boss) flight starts.
inline constexpr engine::Vector3 DirectFlightStart{45.0f, 15.0f, 0.0f};
// The player's rig tips over to this rotation when an armed enemy shoots the player.
inline constexpr engine::Vector3 PlayerDeathEuler{-56.63f, -90.0f, 0.0f};
inline constexpr float PlayerDeathDuration = 0.5f;
// The crash: explosions half a second apart, slow motion, and the loss.
inline constexpr float CrashExplosionInterval = 0.5f;
inline constexpr float CrashTimeScale = 0.3f;
inline constexpr float CrashSlowMotionReset = 2.0f;
inline constexpr float CrashLoseDelay = 2.0f;

// The change of world position of the finishing flight for a direction: X, Y, Z go the positive
// way, XA, YA, ZA the negative; an unknown value stays put.
engine::Vector3 FinishOffset(GameEnum::HelicopterFinishDirection direction);

// The progress bar's fill for `progress` steps of `needed` (0 when nothing is needed).
float ProgressFill(int progress, int needed);
// The same as a whole percentage, rounded to nearest, followed by "%": 3 of 7 is "43%".
std::string ProgressPercentText(int progress, int needed);

}  // namespace HelicopterRules
