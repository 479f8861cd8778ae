#pragma once
// Triangles for a static mesh collider (and the navigation-mesh build): positions and three indices
// per triangle, wound clockwise when seen from the front (the engine's left-handed convention), so
// that the cross product of the first two edges points out of the surface.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct TriangleMesh {
    std::vector<Vector3> vertices;
    std::vector<int> indices;

    int triangleCount() const { return static_cast<int>(indices.size() / 3); }
};

}  // namespace engine
