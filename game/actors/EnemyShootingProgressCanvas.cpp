/*
 * Times an armed enemy's aim and draws it as a filling dial. OnEnable finds the shooter and draws
 * the duration, SetActiveShoot opens the gate in Update, and the shooter polls IsCanShoot.
 */
#include "game/actors/EnemyShootingProgressCanvas.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/FaceCamera.h"

void EnemyShootingProgressCanvas::OnEnable() {
    if (Icon)
        Icon->SetActive(false);
    _cam = FaceCamera::PlayerCamera();
    engine::Transform* parent = trans->parent();
    engine::Transform* shooterRoot = parent ? parent->parent() : nullptr;
    _enemyShooter = shooterRoot ? shooterRoot->GetComponent<EnemyShooterController>() : nullptr;
    // A TimeShoot of 2 draws between 2 and 5 s, so shooters in a group fill at different moments.
    if (const EnemyShooterController* shooter = _enemyShooter.Get())
        _timeShoot = engine::Random::Range(shooter->TimeShoot, shooter->TimeShoot + 3.0f);
}

void EnemyShootingProgressCanvas::Update() {
    if (!_isActiveShoot)
        return;
    if (Icon)
        Icon->SetActive(true);
    _timeRun += engine::Time::deltaTime();
    if (_timeRun > _timeShoot) {
        _timeRun = _timeShoot;
        _isCanShoot = true;
        // Update shows Icon again at its top on later frames too, so this has to run each time to
        // keep a full dial's icon hidden.
        if (Icon)
            Icon->SetActive(false);
    }
    if (WarningIcon)
        WarningIcon->SetFillAmount(Progress());
}

void EnemyShootingProgressCanvas::LateUpdate() {
    // Tries again when no camera was found at enabling.
    if (!_cam)
        _cam = FaceCamera::PlayerCamera();
    FaceCamera::Face(trans, _cam.Get());
}
