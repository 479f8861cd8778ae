#pragma once
// Spins its object about one local axis (0 = x, 1 = y, 2 = z) by `speed` degrees a step, a step
// every 1/60 s of game time while playing; it plays whenever it is enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

class RotateItem : public engine::Behaviour {
public:
    static constexpr float StepTime = 1.0f / 60.0f;

    int axis = 1;
    float speed = 1.0f;
    engine::Transform* trans = nullptr;
    engine::Vector3 rotation;

    void Awake() override;
    void OnEnable() override;

    void Play();
    void Stop();
    // Sets the rotation from a quaternion and resumes.
    void Play(float x, float y, float z, float w);
    bool IsPlay() const { return _isPlay; }

private:
    engine::Routine StepRoutine();

    bool _isPlay = false;
};
