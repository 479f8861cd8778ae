/*
 * Shrinks a clicked button and lets a timed routine restore the scale stored in Awake.
 */
#include "game/ui/ButtonNoEventUI.h"

#include "engine/core/GameObject.h"
#include "game/sound/SoundUtils.h"

void ButtonNoEventUI::Awake() {
    _currentScale = transform()->localScale();
    // A button authored below full size rests at full size.
    if (_currentScale == engine::Vector3::zero() || _currentScale.x < 1.0f)
        _currentScale = engine::Vector3::one();
}

// Covers a button disabled while still shrunk, so it comes back at its resting size.
void ButtonNoEventUI::OnDisable() {
    transform()->SetLocalScale(_currentScale);
}

void ButtonNoEventUI::OnPointerClick(engine::PointerEventData&) {
    if (!NoSound)
        SoundUtils::Click();
    transform()->SetLocalScale(Scale);
    // Clicks at 0 and 0.06 s release at 0.16 s, not at the first click's 0.1 s.
    StopRoutine("ReleaseRoutine");
    StartRoutine("ReleaseRoutine", ReleaseRoutine());
}

engine::Routine ButtonNoEventUI::ReleaseRoutine() {
    co_await engine::WaitForSeconds{ReleaseTime};
    transform()->SetLocalScale(_currentScale);
}
