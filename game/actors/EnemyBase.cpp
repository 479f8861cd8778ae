#include "game/actors/EnemyBase.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"

void EnemyBase::Awake() {
    MonoBase::Awake();
    anim = GetComponent<engine::Animator>();
    agent = GetComponent<engine::NavMeshAgent>();
    boxCollider = GetComponent<engine::BoxCollider>();
    rigid = GetComponent<engine::Rigidbody>();
}

void EnemyBase::Hurt(int, engine::Vector3, GameEnum::HurtType, engine::Vector3, GameEnum::ShootKillType) {}

void EnemyBase::SetSpeed(float speed) {
    if (agent)
        agent->SetSpeed(speed);
}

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
