/*
 * Keeps the angles in rotation and writes them to the transform from one endless routine; Play and
 * Stop only flip the flag it checks each step.
 */
#include "game/ui/RotateItem.h"

namespace {
constexpr const char* StepRoutineName = "StepRoutine";
}  // namespace

void RotateItem::Awake() {
    trans = transform();
    rotation = trans->localEulerAngles();
}

void RotateItem::OnEnable() {
    _isPlay = true;
    // Enabling again must not leave two loops running, which would double the speed.
    StopRoutine(StepRoutineName);
    StartRoutine(StepRoutineName, StepRoutine());
}

void RotateItem::Play() {
    _isPlay = true;
}

void RotateItem::Stop() {
    _isPlay = false;
}

void RotateItem::Play(float x, float y, float z, float w) {
    trans->SetLocalRotation(engine::Quaternion{x, y, z, w});
    rotation = trans->localEulerAngles();
    _isPlay = true;
}

engine::Routine RotateItem::StepRoutine() {
    for (;;) {
        co_await engine::WaitForSeconds{StepTime};
        // Any other axis would index outside the three-entry array below.
        if (!_isPlay || axis < 0 || axis > 2)
            continue;
        float* angles[] = {&rotation.x, &rotation.y, &rotation.z};
        *angles[axis] -= speed;
        trans->SetLocalEulerAngles(rotation);
    }
}
