/*
 * Drives a giant's run animation and its animated death. The killing hit starts a routine that
 * outlives Hurt: it returns time to normal and then destroys the object, while EnemyDied goes out
 * at once from Hurt itself.
 */
#include "game/actors/EnemyGiantController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"

using engine::Vector3;

void EnemyGiantController::Start() {
    _anim = GetComponentInChildren<engine::Animator>();
    if (_anim)
        _anim->SetBool("IsRun", true);
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
}

void EnemyGiantController::Config(int health, float speed) {
    SetSpeedAndHealth(health, speed);
}

void EnemyGiantController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3,
                                GameEnum::ShootKillType killType) {
    if (_isDeath || !TakeHit(damage, point, EnemyHealth.Get()))
        return;
    ShowKillText(point, killType);
    if (_anim)
        _anim->SetTrigger("Death");
    DeActiveComponent();
    StartRoutine("DeathRoutine", DeathRoutine());
    if (!IgnoreSlowMotion)
        PlayerTimeHandle::Instance()->SlowMotion(0.2f);
    // TakeHit has just shown the bar for another second; this takes it down at once, and the bar's
    // pending timer merely hides it again.
    if (EnemyHealth)
        EnemyHealth->Hide();
    EnemyDeath death{this, point, hurtType, killType};
    death.IsGiant = true;
    GameSession::Current().EnemyDied.Invoke(death);
}

engine::Routine EnemyGiantController::DeathRoutine() {
    // These waits count game time, so the slow motion begun in Hurt stretches the 0.8 s for the
    // player. Removal comes 2.8 game seconds after the kill.
    co_await engine::WaitForSeconds{0.8f};
    if (!IgnoreSlowMotion)
        PlayerTimeHandle::Instance()->SlowMotion(1.0f);
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
