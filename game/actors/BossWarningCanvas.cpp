/*
 * Times a boss gun's cycle of charging, firing and pausing. Update adds up time until the dial is
 * full and raises IsCanShoot, which the gun polls; RearmRoutine then waits out the pause and
 * resets both dial and gun.
 */
#include "game/actors/BossWarningCanvas.h"

#include "engine/core/Time.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/FaceCamera.h"

namespace {
constexpr const char* RearmRoutineName = "RearmRoutine";
}  // namespace

float BossWarningCanvas::Fill() const {
    const BossGun* gun = _bossGun.Get();
    // With no charge time to divide by, the dial is either empty or full.
    if (!gun || gun->TimeFire <= 0.0f)
        return _isCanShoot ? 1.0f : 0.0f;
    return _timeRun / gun->TimeFire;
}

void BossWarningCanvas::OnEnable() {
    if (Panel)
        Panel->SetActive(false);
    FaceCamera::Attend(*this, _cam);
    engine::Transform* parent = transform()->parent();
    _bossGun = parent ? parent->GetComponent<BossGun>() : nullptr;
    SetFill(0.0f);
}

void BossWarningCanvas::Update() {
    BossGun* gun = _bossGun.Get();
    if (_isCanShoot || !gun || !gun->BossController || !gun->BossController->IsStartAttack())
        return;
    if (Panel)
        Panel->SetActive(true);
    _timeRun += engine::Time::deltaTime();
    if (_timeRun > gun->TimeFire) {
        // Held at TimeFire, so the dial stays at exactly 1 through the pause.
        _timeRun = gun->TimeFire;
        _isCanShoot = true;
        if (Panel)
            Panel->SetActive(false);
        StopRoutine(RearmRoutineName);
        StartRoutine(RearmRoutineName, RearmRoutine());
    }
    SetFill(Fill());
}

void BossWarningCanvas::LateUpdate() {
    FaceCamera::Face(transform(), _cam.Get());
}

engine::Routine BossWarningCanvas::RearmRoutine() {
    const BossGun* gun = _bossGun.Get();
    co_await engine::WaitForSeconds{gun ? gun->TimeNextShoot : 0.0f};
    // Both flags fall in the same step; a gun cleared while IsCanShoot was still up could fire
    // again without charging.
    _isCanShoot = false;
    _timeRun = 0;
    // The gun is looked up again because it may be gone after the wait.
    if (BossGun* g = _bossGun.Get())
        g->ClearShooting();
    SetFill(0.0f);
}

void BossWarningCanvas::SetFill(float fill) {
    if (WarningIcon)
        WarningIcon->SetFillAmount(fill);
}
