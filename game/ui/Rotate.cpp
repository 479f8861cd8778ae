/*
 * Adds a fixed turn per frame, so frame rate sets the pace.
 */
#include "game/ui/Rotate.h"

#include "engine/core/Transform.h"

void Rotate::Update() {
    transform()->Rotate({0, speed, 0}, engine::Space::World);
}
