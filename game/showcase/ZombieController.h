#pragma once
// A showcase zombie on its stand: while isRotating it turns about the world's up axis through its own
// position at rotateSpeed degrees per second; otherwise it holds the rotation (0, 180, 0), facing the
// viewer.
#include "engine/core/Behaviour.h"

class ZombieController : public engine::Behaviour {
public:
    int zombieType = 0;
    float rotateSpeed = 30.0f;
    bool isRotating = false;

    void Update() override;
};
