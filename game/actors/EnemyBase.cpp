/*
 * Supplies the shared body of an enemy: cached components, hit entry points, damage bookkeeping
 * and the ragdoll death. Shots and blasts both funnel into the virtual Hurt, where a subclass
 * calls TakeHit and, when that returns true, goes on to the kill text and its own way of dying.
 * _isDeath and _currentHealth are the state they share; the subclass tests _isDeath before
 * TakeHit, which does not test it itself.
 */
#include "game/actors/EnemyBase.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/FaceCamera.h"
#include "game/actors/FloatText.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using engine::Vector3;

void EnemyBase::Awake() {
    MonoBase::Awake();
    anim = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavMeshAgent>();
    boxCollider = GetComponent<engine::BoxCollider>();
    rigid = GetComponent<engine::Rigidbody>();
}

void EnemyBase::Hurt(int, engine::Vector3, GameEnum::HurtType, engine::Vector3, GameEnum::ShootKillType) {}

void EnemyBase::HurtByShot(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                           GameEnum::ShootKillType killType) {
    Hurt(damage, point, hurtType, engine::Vector3::zero(), killType);
}

void EnemyBase::HurtByBlast(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                            engine::Vector3 centre) {
    Hurt(damage, point, hurtType, centre, GameEnum::ShootKillType::Body);
}

engine::Vector3 EnemyBase::BlastPoint() const {
    return TargetPoint ? TargetPoint->position() : transform()->position();
}

void EnemyBase::SetSpeed(float speed) {
    if (agent)
        agent->SetSpeed(speed);
}

// Stopping disables the agent component rather than setting its speed to zero, so the speed given
// by SetSpeed need not be restored. With status true and stopAnim false the animator is left as it
// is.
void EnemyBase::Stop(bool status, bool stopAnim) {
    if (agent)
        agent->SetEnabled(!status);
    if (!anim)
        return;
    if (!status)
        anim->SetSpeed(1.0f);
    else if (stopAnim)
        anim->SetSpeed(0.0f);
}

void EnemyBase::DeActiveComponent() {
    if (boxCollider)
        boxCollider->SetEnabled(false);
    if (agent)
        agent->SetEnabled(false);
}

bool EnemyBase::TakeHit(int damage, Vector3 point, EnemyHealthCanvas* bar) {
    PoolUtils::Spawn(GameSession::Current().BloodEffect(), point, engine::Quaternion::identity());
    _currentHealth -= damage;
    // The casts keep the fraction: 30 of 40 gives 0.75, where integer division would give 0.
    // Health must not be zero here.
    if (bar)
        bar->UpdateHealth(static_cast<float>(_currentHealth) / static_cast<float>(Health));
    SoundUtils::Hurt();
    if (_currentHealth > 0)
        return false;
    _isDeath = true;
    return true;
}

void EnemyBase::ShowKillText(Vector3 point, GameEnum::ShootKillType killType) {
    FloatText* text =
        PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, point, engine::Quaternion::identity());
    if (!text)
        return;
    if (killType == GameEnum::ShootKillType::HeadShot)
        text->Show(point, "HEADSHOT", GameEnum::FloatTextType::HeadShot, 0.2f, 0.5f);
    else
        text->Show(point, "+1", GameEnum::FloatTextType::KillEnemy, 0.3f, 0.5f);
}

void EnemyBase::FallAsRagdoll(engine::GameObject* living, engine::Ragdoll* ragdoll,
                              GameEnum::HurtType hurtType, Vector3 direction) {
    if (living)
        living->SetActive(false);
    if (!ragdoll)
        return;
    ragdoll->gameObject()->SetActive(true);
    // Started on this enemy and not on the hidden living body, so the enemy's own object has to
    // stay active until the routine ends.
    StartRoutine("DeathRoutine", RagdollDeathRoutine(ragdoll, hurtType, direction));
}

engine::Routine EnemyBase::RagdollDeathRoutine(engine::Ref<engine::Ragdoll> ragdoll,
                                               GameEnum::HurtType hurtType, Vector3 direction) {
    co_await engine::WaitForSeconds{0.05f};
    // Looked up again after the wait, since the ragdoll may have been destroyed meanwhile; the
    // removal below still happens then.
    if (engine::Ragdoll* body = ragdoll.Get()) {
        body->SetMode(engine::RagdollMode::Free, 1.0f);
        const Vector3 head = body->HeadPosition();
        const Vector3 up = Vector3::up();
        Vector3 impulse;
        switch (hurtType) {
            case GameEnum::HurtType::Grenade:
                // For blasts direction is a position, so head minus direction points away from the
                // centre. It is not normalized: a centre 2 units to the side at head height gives
                // (2, 3, 0) * 1.6 = (3.2, 4.8, 0), and a farther one pushes harder.
                impulse = (head - direction + 3.0f * up) * 1.6f;
                break;
            case GameEnum::HurtType::Gas:
                impulse = (head - direction + 3.0f * up) * 2.3f;
                break;
            case GameEnum::HurtType::Bullet: {
                // HurtByShot passes a zero direction, so the push is taken from the camera's
                // position. Without a camera the difference cancels and just the lift remains, 2 *
                // 0.8 = 1.6 upward.
                engine::Transform* cam = FaceCamera::PlayerCamera();
                const Vector3 from = cam ? cam->position() : head;
                impulse = (head - from + 2.0f * up) * 0.8f;
                break;
            }
        }
        body->AddImpulse(impulse, 0.15f);
    }
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
