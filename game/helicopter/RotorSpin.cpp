/*
 * Turns the object about its Y axis by Speed times the frame's time, 12 degrees at 720 and 60 Hz.
 */
#include "game/helicopter/RotorSpin.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void RotorSpin::Update() {
    transform()->Rotate({0, Speed * engine::Time::deltaTime(), 0});
}
