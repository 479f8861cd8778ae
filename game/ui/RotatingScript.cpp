/*
 * Adds one fixed turn to the local rotation per frame, with no scaling by elapsed time.
 */
#include "game/ui/RotatingScript.h"

#include "engine/core/Transform.h"

void RotatingScript::Start() {
    _currentRotation = transform()->localRotation();
}

void RotatingScript::Update() {
    const engine::Vector3 axis{xRotation, yRotation, zRotation};
    // A zero axis has no direction to normalise.
    if (axis == engine::Vector3::zero())
        return;
    transform()->SetLocalRotation(transform()->localRotation() *
                                  engine::Quaternion::AngleAxis(SpeedRotation, axis.Normalized()));
}
