/*
 * Charges the cannon's dial from its first update, whether or not the crew lives, and stays full
 * once TimeFire is passed.
 */
#include "game/actors/CannonWarningCanvas.h"

#include "engine/core/Time.h"
#include "game/actors/FaceCamera.h"

void CannonWarningCanvas::ShowIconWarning(bool status) {
    if (Icon)
        Icon->SetActive(status);
}

void CannonWarningCanvas::OnEnable() {
    _cam = FaceCamera::PlayerCamera();
    // A canvas enabled again after filling keeps its icon hidden.
    ShowIconWarning(!_isCanShoot);
}

void CannonWarningCanvas::Update() {
    _timeRun += engine::Time::deltaTime();
    if (_timeRun > TimeFire) {
        _timeRun = TimeFire;
        if (!_isCanShoot)
            ShowIconWarning(false);
        _isCanShoot = true;
    }
    if (WarningIcon)
        WarningIcon->SetFillAmount(TimeFire > 0.0f ? _timeRun / TimeFire : 1.0f);
}

void CannonWarningCanvas::LateUpdate() {
    // Looks again each frame until a player camera is found.
    if (!_cam)
        _cam = FaceCamera::PlayerCamera();
    FaceCamera::Face(trans, _cam.Get());
}
