/*
 * The first catch turns the camera to the girl, makes her fall and starts the delayed loss.
 */
#include "game/actors/GirlKillAll.h"

#include "engine/anim/Animator.h"
#include "game/player/CameraRigManager.h"
#include "game/session/GameSession.h"

void GirlKillAll::Start() {
    _anim = GetComponent<engine::Animator>();
    StartCallForHelp(4.0f);
}

void GirlKillAll::Death() {
    // Several zombies may catch her; without this each would start its own loss routine.
    if (_isDeath)
        return;
    _isDeath = true;
    CameraRigManager::Instance()->ShowCameraHostage(transform());
    if (_anim)
        _anim->SetTrigger("Fall");
    StartRoutine(LoseRoutine());
}

engine::Routine GirlKillAll::LoseRoutine() {
    co_await engine::WaitForSeconds{2.0f};
    GameSession::Current().LevelLost.Invoke();
}
