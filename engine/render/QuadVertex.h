#pragma once
// Vertex of the quad batches (interface, text, sprites, particles): four per quad, corners in order
// around the quad.
#include "engine/render/Color32.h"

namespace engine {

struct QuadVertex {
    float x = 0, y = 0, z = 0;
    float u = 0, v = 0;
    Color32 color;
};

}  // namespace engine
