#pragma once
// The world-space labels over enemies turn to face the same way as the player's camera, so their
// face stays parallel to the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace FaceCamera {

// The player camera's transform, or nothing before the game scene has one.
engine::Transform* PlayerCamera();

// Turns `t` to look at its own position plus the camera's forward vector; nothing in a run without a
// window, which draws no label.
void Face(engine::Transform* t, const engine::Transform* camera);

// Readies a label that turns itself in its LateUpdate (on enabling): it takes the player's camera,
// and in a run without a window, where there is nothing to turn for, it leaves the LateUpdate phase
// altogether, so a crowd of labels that nobody sees costs the frame nothing.
void Attend(engine::Behaviour& label, engine::Ref<engine::Transform>& camera);

}  // namespace FaceCamera
