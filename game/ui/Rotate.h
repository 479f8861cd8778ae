#pragma once
// Turns its object about the world's vertical by `speed` degrees every frame.
#include "engine/core/Behaviour.h"

class Rotate : public engine::Behaviour {
public:
    float speed = 1.0f;

    void Update() override;
};
