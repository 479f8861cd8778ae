#pragma once
// What a pointer handler is told about the finger or mouse acting on it.
#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct PointerEventData {
    int pointerId = 0;                   // mouse 0, touches from 1
    Vector2 position;                    // screen pixels, origin bottom-left
    Vector2 pressPosition;               // where the pointer went down
    Vector2 delta;                       // movement since the last event of this pointer
    GameObject* pointerPress = nullptr;  // the object that took the press
    GameObject* pointerEnter = nullptr;  // the topmost raycast target under the pointer
    bool dragging = false;
    bool used = false;
};

}  // namespace engine
