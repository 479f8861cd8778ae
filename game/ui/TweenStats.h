#pragma once
// Start and end of a popup's scale or position tween (local values), set in the scene.
#include "engine/core/Math.h"

struct TweenStats {
    engine::Vector3 From;
    engine::Vector3 To;
};
