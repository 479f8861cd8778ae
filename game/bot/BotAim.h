#pragma once
// The autoplay bot's aiming as plain functions: where to point (leading a moving target), how far
// the look stick must be pushed to get there, and how much a less accurate bot misses by.
#include "engine/core/Math.h"

namespace BotAim {

// The point to aim at so that a projectile of `projectileSpeed` units per second fired now from
// `shooter` meets a target at `target` moving with `velocity`. A target that cannot be caught (too
// fast, or no speed given) is aimed at where it is now.
engine::Vector3 LeadPoint(const engine::Vector3& shooter, const engine::Vector3& target,
                          const engine::Vector3& velocity, float projectileSpeed);

// How far the view must turn to face `localDirection`, a direction in the view's own frame:
// x is the turn to the right (yaw) and y the turn upward, both in degrees.
engine::Vector2 TurnToward(const engine::Vector3& localDirection);

// The look-stick deflection, each axis in [-1, 1], that closes a turn of `turn` degrees. The look
// control moves `degreesPerFrame` per frame at full deflection and keeps its heading when the
// stick rests, so the stick is eased off near the goal instead of let go; `gain` below 1 leaves
// room for the rig's own easing, which lags the stick by a few frames.
engine::Vector2 StickFor(engine::Vector2 turn, float degreesPerFrame, float gain = 0.35f);

// The largest aim error, in degrees, of a bot with `accuracy` in [0, 1]: none at 1, growing as the
// accuracy falls. A draw inside this cone is added to the aim point's direction.
float MaxErrorDegrees(float accuracy);

// Whether a target of `radius` at `distance` is covered by a view that is `offDegrees` away from
// its centre.
bool OnTarget(float offDegrees, float distance, float radius);

}  // namespace BotAim
