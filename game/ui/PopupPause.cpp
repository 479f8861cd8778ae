/*
 * Opens the pause popup from its own button or an outside pause, and stops game time shortly
 * afterwards by a routine. Hide and OnClickHome both cancel that routine and set the time scale
 * back to 1.
 */
#include "game/ui/PopupPause.h"

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/foundation/Constants.h"
#include "game/player/OutsideCalls.h"
#include "game/ui/GameManager.h"

namespace {
constexpr const char* FreezeRoutineName = "FreezeRoutine";
}  // namespace

void PopupPause::Awake() {
    SingletonGame::Awake();
    _pauseSubscription = OutsideCalls::Pause.Subscribe([self = engine::Ref<PopupPause>(this)] {
        if (self)
            self->PauseFromOutside();
    });
}

// Only the leaving counts: coming back does not close the popup.
void PopupPause::OnApplicationPause(bool paused) {
    if (paused)
        PauseFromOutside();
}

void PopupPause::PauseFromOutside() {
    if (!IsShow() && !GameManager::IsEndGame)
        Show();
}

void PopupPause::OnDestroy() {
    OutsideCalls::Pause.Unsubscribe(_pauseSubscription);
}

void PopupPause::Show() {
    if (PopupBase)
        PopupBase->Show();
    if (Aim)
        Aim->Show();
    if (Sound)
        Sound->Show();
    if (Vibration)
        Vibration->Show();
    if (Blood)
        Blood->Show();
    // A second Show restarts the wait, so one freeze at most is pending.
    StopRoutine(FreezeRoutineName);
    StartRoutine(FreezeRoutineName, FreezeRoutine());
}

engine::Routine PopupPause::FreezeRoutine() {
    // The popup's tween needs game time to run. With PopupBase's default Time of 0.3 s it ends
    // 0.05 s before the freeze.
    co_await engine::WaitForSeconds{FreezeDelay};
    engine::Time::SetTimeScale(0.0f);
}

void PopupPause::Hide() {
    // A routine still waiting would otherwise set the scale to 0 after the popup had closed.
    StopRoutine(FreezeRoutineName);
    engine::Time::SetTimeScale(1.0f);
    if (PopupBase)
        PopupBase->Exit();
}

void PopupPause::OnClickHome() {
    StopRoutine(FreezeRoutineName);
    AdsManager::Instance()->ShowInterNoCapping();
    // The time scale does not belong to this popup, so it is restored before the menu loads.
    engine::Time::SetTimeScale(1.0f);
    engine::SceneManager::LoadScene(Constants::MenuScene);
}
