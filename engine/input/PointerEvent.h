#pragma once
// A finger or the mouse acting on the screen. Positions are in drawable pixels, origin at the
// bottom-left of the screen, y up (the interface's coordinate system).
#include "engine/core/Math.h"

namespace engine {

struct PointerEvent {
    enum class Phase { Down, Move, Up };
    int pointerId = 0;  // mouse is 0; touches count from 1
    Phase phase = Phase::Down;
    Vector2 position;
};

}  // namespace engine
