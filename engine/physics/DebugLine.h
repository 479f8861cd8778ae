#pragma once
// One segment of a debug overlay (collider outlines, the navigation mesh). Modules that can draw
// themselves fill lists of these; the renderer draws them when asked.
#include "engine/core/Math.h"

namespace engine {

struct DebugLine {
    Vector3 from;
    Vector3 to;
    Color color;
};

}  // namespace engine
