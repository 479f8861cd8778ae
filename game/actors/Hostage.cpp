/*
 * Ends the level in one of two ways: the follower's EndReached event leads to OnWin, a catch leads
 * to Death and the delayed loss. Both stop the follower first.
 */
#include "game/actors/Hostage.h"

#include "engine/anim/Animator.h"
#include "engine/spline/SplineFollower.h"
#include "game/player/CameraRigManager.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundManager.h"

void Hostage::Start() {
    _anim = GetComponent<engine::Animator>();
    if (_anim)
        _anim->SetBool("IsRun", true);
    if (Follow) {
        engine::Ref<Hostage> self(this);
        Follow->EndReached += [self](double a) {
            if (self)
                self->OnWin(a);
        };
    }
    StartCallForHelp(2.0f);
}

void Hostage::Death() {
    // Later catches are ignored, so the loss is announced once.
    if (_isDeath)
        return;
    _isDeath = true;
    // Halts her on the path, so she cannot run on to its end and win during the two seconds before
    // the loss.
    if (Follow)
        Follow->Follow = false;
    CameraRigManager::Instance()->ShowCameraHostage(transform());
    if (_anim)
        _anim->SetTrigger("Fall");
    if (SoundManager* sound = SoundManager::Instance())
        sound->PlayVibration();
    StartRoutine(LoseRoutine());
}

void Hostage::OnWin(double) {
    if (Follow)
        Follow->Follow = false;
    gameObject()->SetActive(false);
    GameSession::Current().LevelWon.Invoke();
    // Ends the call for help and any loss routine still waiting, so no loss follows the win.
    StopAllRoutines();
}

engine::Routine Hostage::LoseRoutine() {
    co_await engine::WaitForSeconds{2.0f};
    GameSession::Current().LevelLost.Invoke();
}
