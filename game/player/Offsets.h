#pragma once
// A gun's pose offsets on the weapon bone: standing, aiming, and during an action (scaled by the
// arms' "Alpha Action Offset").
#include "engine/core/Math.h"

struct Offsets {
    engine::Vector3 standingLocation;
    engine::Vector3 standingRotation;
    engine::Vector3 aimingLocation;
    engine::Vector3 aimingRotation;
    engine::Vector3 actionLocation;
    engine::Vector3 actionRotation;
};
