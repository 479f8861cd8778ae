#pragma once
// The settings of one gun object of the rig, keyed by the gun catalogue's Id. The catalogue
// (WeaponModels) holds what the shop shows and the damage and fire rate; this table holds how the
// gun behaves in the hands. Every gun used in play is automatic: touch play fires only from a held
// trigger, and only automatic guns fire from one.
#include <string>
#include <vector>

#include "game/player/GunFamily.h"

enum class GunAmmunition : int { Bullet, Rocket };

struct GunSettings {
    int Id = 0;
    std::string WeaponName;
    GunFamily Family = GunFamily::Rifle;
    int MagazineSize = 30;
    int ShotCount = 1;
    // Largest sideways deviation of a bullet at the aimed point, in world units.
    float Spread = 0.3f;
    // Speed given to each bullet (or rocket), units per second.
    float ProjectileImpulse = 400.0f;
    float MultiplierMovementSpeed = 1.0f;
    bool BoltAction = false;
    // Reloads one round at a time.
    bool CycledReload = false;
    GunAmmunition Ammunition = GunAmmunition::Bullet;
    // Touch play has no reload button, so every gun reloads itself when it runs dry, this long after
    // the last round.
    float AutomaticReloadOnEmptyDelay = 0.25f;
    bool AutomaticReloadOnEmpty = true;
    bool Automatic = true;
    bool CanReloadWhenFull = false;
    float MaximumDistance = 1000.0f;
    // The iron sight, used when no scope is fitted.
    float IronSightFieldOfViewAim = 0.33f;
    float IronSightFieldOfViewAimWeapon = 0.9f;
    float IronSightSpread = 0.7f;
    // How many of the catalogue's scopes and grips the gun carries, in catalogue order.
    int ScopeCount = 8;
    int GripCount = 3;

    static const std::vector<GunSettings>& All();
    // Null when no gun has that Id.
    static const GunSettings* Find(int id);
};
