#pragma once
// An offset per unit of horizontal and of vertical input.
#include "engine/core/Math.h"

struct Direction {
    engine::Vector3 horizontal;
    engine::Vector3 vertical;
};
