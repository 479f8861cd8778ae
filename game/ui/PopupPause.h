#pragma once
// The pause popup: the game freezes 0.35 s of game time after it opens (so the popup's own tween
// can play) and runs again at normal speed when it closes; closing before the freeze cancels it.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"
#include "game/player/SettingAim_UI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/SettingBlood_UI.h"
#include "game/ui/SettingSound_UI.h"
#include "game/ui/SettingVibration_UI.h"

class PopupPause : public SingletonGame<PopupPause> {
public:
    static constexpr float FreezeDelay = 0.35f;

    engine::Ref<::PopupBase> PopupBase;
    // The switches, redrawn from the stored settings each time the popup opens.
    engine::Ref<SettingAim_UI> Aim;
    engine::Ref<SettingSound_UI> Sound;
    engine::Ref<SettingVibration_UI> Vibration;
    engine::Ref<SettingBlood_UI> Blood;

    // Answers the desktop and controller pause while it lives.
    void Awake() override;
    void OnDestroy() override;
    // Leaving the game mid-level (another window takes the focus, a call comes in) pauses it.
    void OnApplicationPause(bool paused) override;

    void Show();
    void Hide();
    void OnClickHome();

    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }

private:
    engine::Routine FreezeRoutine();
    // A pause from outside the popup's own button; an ended level has its own popup and no pause.
    void PauseFromOutside();

    int _pauseSubscription = 0;
};
