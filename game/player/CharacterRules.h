#pragma once
// The character's guards and its shot timing as plain functions of their inputs, so the rules can be
// checked by tables without a rig.
#include "engine/core/Math.h"
#include "game/player/ActionLatches.h"

namespace CharacterRules {

bool CanPlayAnimationFire(const ActionLatches& l);
// `canReloadWhenFull` is the gun's own setting; `isFull` whether its magazine is full.
bool CanPlayAnimationReload(const ActionLatches& l, bool canReloadWhenFull, bool isFull);
bool CanPlayAnimationGrenadeThrow(const ActionLatches& l, bool grenadesUnlimited, int grenadeCount);
bool CanPlayAnimationMelee(const ActionLatches& l);
bool CanPlayAnimationHolster(const ActionLatches& l);
bool CanChangeWeapon(const ActionLatches& l);
bool CanPlayAnimationInspect(const ActionLatches& l);
bool CanAim(const ActionLatches& l);
// `holdingFireWithAmmunition`: the trigger is held and the gun has rounds.
bool CanRun(const ActionLatches& l, bool holdingFireWithAmmunition, engine::Vector2 axisMovement);

// A shot may leave when strictly more than 60 / rate seconds have passed since the last one; a
// frame that comes early waits for a later frame, and missed time is not made up.
bool FireIntervalPassed(float now, float lastShotTime, float roundsPerMinute);

}  // namespace CharacterRules
