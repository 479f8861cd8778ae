/*
 * Gives the hint the player camera's orientation each frame and, with a positive Time, runs a
 * routine that deactivates it.
 */
#include "game/ui/TutorialText_UI.h"

#include "engine/core/GameObject.h"
#include "game/player/PlayerCameraManager.h"

namespace {
constexpr const char* HideRoutineName = "HideAfter";
}  // namespace

namespace {
engine::Transform* PlayerCamera() {
    PlayerCameraManager* cameras = PlayerCameraManager::Existing();
    return cameras && cameras->PlayerCamera ? cameras->PlayerCamera->transform() : nullptr;
}
}  // namespace

void TutorialText_UI::OnEnable() {
    _cam = PlayerCamera();
    if (Time > 0) {
        // Stops a routine left from an earlier enabling, so the full Time counts from now.
        StopRoutine(HideRoutineName);
        StartRoutine(HideRoutineName, HideAfter(Time));
    }
}

void TutorialText_UI::LateUpdate() {
    // A hint enabled before the rig made its camera known finds it now.
    if (!_cam)
        _cam = PlayerCamera();
    if (!_cam)
        return;
    // Takes the camera's own axes, so the text follows its roll too and does not pivot towards its
    // position.
    const engine::Vector3 forward = _cam->forward();
    transform()->SetRotation(engine::Quaternion::LookRotation(forward, _cam->up()));
}

engine::Routine TutorialText_UI::HideAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    gameObject()->SetActive(false);
}
