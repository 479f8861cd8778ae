#pragma once
// How each scope of the catalogue looks through: the zoom of the world and arms cameras while
// aiming, how much it narrows the spread and slows the look. Keyed by the scope catalogue's Id.
#include <vector>

#include "engine/core/Math.h"

struct ScopeSettings {
    int Id = 0;
    float FieldOfViewMultiplierAim = 0.8f;
    float FieldOfViewMultiplierAimWeapon = 0.9f;
    float MultiplierSpread = 0.6f;
    float MultiplierMouseSensitivity = 0.8f;
    // Extra lift of the gun while aiming so the eye meets the glass, local units.
    engine::Vector3 OffsetAimingLocation;
    // Size of the tube on the gun model.
    float Length = 0.12f;
    float Radius = 0.02f;

    static const std::vector<ScopeSettings>& All();
    // Null when no scope has that Id.
    static const ScopeSettings* Find(int id);
};
