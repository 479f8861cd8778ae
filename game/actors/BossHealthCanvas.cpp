/*
 * Shows a health ratio as a filled bar and a percentage, and turns the canvas with the player's
 * camera after the frame's updates.
 */
#include "game/actors/BossHealthCanvas.h"

#include <cmath>
#include <string>

#include "game/actors/FaceCamera.h"

void BossHealthCanvas::OnEnable() {
    if (Bar)
        Bar->SetActive(true);
    FaceCamera::Attend(*this, _cam);
}

void BossHealthCanvas::LateUpdate() {
    FaceCamera::Face(transform(), _cam.Get());
}

void BossHealthCanvas::UpdateHealth(float ratio) {
    if (Bar)
        Bar->SetActive(true);
    if (HealthBar)
        HealthBar->SetFillAmount(ratio);
    // Rounded to the nearest whole number: 0.256 reads 26%.
    if (TxtHealth)
        TxtHealth->SetText(std::to_string(static_cast<int>(std::lround(ratio * 100.0f))) + "%");
}
