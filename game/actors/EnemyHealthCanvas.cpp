/*
 * Shows, scales and times out a health bar that is turned with the player camera.
 */
#include "game/actors/EnemyHealthCanvas.h"

#include "game/actors/FaceCamera.h"

void EnemyHealthCanvas::OnEnable() {
    FaceCamera::Attend(*this, _cam);
}

void EnemyHealthCanvas::LateUpdate() {
    FaceCamera::Face(transform(), _cam.Get());
}

void EnemyHealthCanvas::UpdateHealth(float ratio) {
    if (Bar)
        Bar->SetActive(true);
    if (HealthBar)
        HealthBar->SetLocalScale({ratio, 1.0f, 1.0f});
    // Restarting the timer keeps one hide pending: hits at 0 and 0.6 s hide the bar at 1.6 s.
    StopRoutine("HideRoutine");
    StartRoutine("HideRoutine", HideRoutine());
}

void EnemyHealthCanvas::Hide() {
    if (Bar)
        Bar->SetActive(false);
}

engine::Routine EnemyHealthCanvas::HideRoutine() {
    co_await engine::WaitForSeconds{1.0f};
    Hide();
}
