#pragma once
// A location offset and a rotation offset (Euler degrees), each per unit of input.
#include "game/player/Direction.h"

struct Transformation {
    Direction location;
    Direction rotation;
};
