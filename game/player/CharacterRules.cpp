/*
 * Decides from the latches and a few inputs whether the character may start an action. Nothing is
 * stored or changed here, so a caller must pass the latches as they stand now. The fire guard is
 * the strictest common one: melee and inspect reuse it whole, and the grenade throw adds its own
 * count check.
 */
#include "game/player/CharacterRules.h"

#include <cmath>

namespace CharacterRules {

bool CanPlayAnimationFire(const ActionLatches& l) {
    return !(l.holstered || l.holstering || l.meleeing || l.throwingGrenade || l.reloading || l.bolting ||
             l.inspecting);
}

bool CanPlayAnimationReload(const ActionLatches& l, bool canReloadWhenFull, bool isFull) {
    if (l.reloading || l.meleeing || l.bolting || l.throwingGrenade || l.inspecting)
        return false;
    return !(!canReloadWhenFull && isFull);
}

bool CanPlayAnimationGrenadeThrow(const ActionLatches& l, bool grenadesUnlimited, int grenadeCount) {
    if (!CanPlayAnimationFire(l))
        return false;
    return grenadesUnlimited || grenadeCount != 0;
}

bool CanPlayAnimationMelee(const ActionLatches& l) {
    return CanPlayAnimationFire(l);
}

// Neither holstered nor holstering blocks this, unlike the fire guard.
bool CanPlayAnimationHolster(const ActionLatches& l) {
    return !(l.meleeing || l.throwingGrenade || l.reloading || l.bolting || l.inspecting);
}

// A gun that is already holstered may be changed, but not one still on its way down.
bool CanChangeWeapon(const ActionLatches& l) {
    return !(l.holstering || l.meleeing || l.throwingGrenade || l.reloading || l.bolting || l.inspecting);
}

bool CanPlayAnimationInspect(const ActionLatches& l) {
    return CanPlayAnimationFire(l);
}

// Bolting is left out, so working the bolt does not forbid aiming.
bool CanAim(const ActionLatches& l) {
    return !(l.holstered || l.inspecting || l.meleeing || l.throwingGrenade || l.reloading || l.holstering);
}

// With y at 0.5, an x of 0.98 still runs, while 0.995 counts as fully sideways and walks.
bool CanRun(const ActionLatches& l, bool holdingFireWithAmmunition, engine::Vector2 axisMovement) {
    if (l.inspecting || l.bolting || l.meleeing || l.throwingGrenade || l.reloading || l.aiming)
        return false;
    if (holdingFireWithAmmunition)
        return false;
    if (axisMovement.y <= 0.0f)
        return false;
    // Running is forward only: a full sideways deflection walks.
    if (std::fabs(std::fabs(axisMovement.x) - 1.0f) < 0.01f)
        return false;
    return true;
}

bool FireIntervalPassed(float now, float lastShotTime, float roundsPerMinute) {
    return now - lastShotTime > 60.0f / roundsPerMinute;
}

}  // namespace CharacterRules
