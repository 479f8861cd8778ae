#pragma once
// Turns its object by SpeedRotation degrees about the axis (xRotation, yRotation, zRotation) of
// its own space every frame.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class RotatingScript : public engine::Behaviour {
public:
    float xRotation = 0.0f;
    float yRotation = 0.0f;
    float zRotation = 1.0f;
    float SpeedRotation = 5.0f;

    void Start() override;
    void Update() override;

private:
    engine::Quaternion _currentRotation;
};
