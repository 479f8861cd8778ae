#pragma once
// How far a gun sways per unit of look input and per unit of movement input.
#include "game/player/Transformation.h"

struct Sway {
    Transformation look;
    Transformation movement;
};
