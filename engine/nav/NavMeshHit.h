#pragma once
#include "engine/core/Math.h"

namespace engine {

// A point found on the navigation mesh.
struct NavMeshHit {
    Vector3 position;
    Vector3 normal{0, 1, 0};
    float distance = 0.0f;
    int mask = 0;  // the area of the polygon found, as a mask bit
    bool hit = false;
};

}  // namespace engine
