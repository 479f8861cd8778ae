/*
 * Gives the common zombie its run animation, its spawn values and its death. Config fills the
 * health that Hurt later draws down through TakeHit; the killing hit swaps in the ragdoll,
 * disables the collider and agent, and raises EnemyDied last, when the zombie is already out of
 * play.
 */
#include "game/actors/EnemyController.h"

#include <string>

#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Random.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/session/GameSession.h"

using engine::Vector3;

void EnemyController::Start() {
    _meshAnim = GetComponentInChildren<engine::MeshAnimator>();
    // The integer range excludes its upper end, so the clip is Run_0 or Run_1.
    if (_meshAnim)
        _meshAnim->Play("Run_" + std::to_string(engine::Random::Range(0, 2)));
}

void EnemyController::Config(int health, float speed) {
    SetSpeedAndHealth(health, speed);
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
}

void EnemyController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3 direction,
                           GameEnum::ShootKillType killType) {
    if (_isDeath || !TakeHit(damage, point, EnemyHealth.Get()))
        return;
    ShowKillText(point, killType);
    FallAsRagdoll(NormalCharacter.Get(), RagdollCharacter.Get(), hurtType, direction);
    DeActiveComponent();
    GameSession::Current().EnemyDied.Invoke({this, point, hurtType, killType});
}
