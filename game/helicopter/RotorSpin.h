#pragma once
// Turns the main rotor of a helicopter model about its mast, on game time (slow motion slows it,
// a pause stops it).
#include "engine/core/Behaviour.h"

class RotorSpin : public engine::Behaviour {
public:
    float Speed = 720.0f;  // degrees per second; a frame turns the blades a clear step at 60 Hz

    void Update() override;
};
