#include "game/actors/EnemyController.h"

#include <string>

#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/GirlKillAll.h"
#include "game/actors/Hostage.h"
#include "game/session/GameSession.h"

using engine::Vector3;

void EnemyController::Start() {
    _meshAnim = GetComponentInChildren<engine::MeshAnimator>();
    if (_meshAnim)
        _meshAnim->Play("Run_" + std::to_string(engine::Random::Range(0, 2)));
}

void EnemyController::Update() {
    if (_isDeath)
        return;
    engine::Physics::OverlapSphereNonAlloc(transform()->position(), CatchRadius, _hits, Mask);
    for (engine::Collider* hit : _hits) {
        engine::GameObject* other = hit->gameObject();
        if (auto* hostage = other->GetComponent<Hostage>()) {
            hostage->Death();
            _isDeath = true;
        } else if (auto* girl = other->GetComponent<GirlKillAll>()) {
            girl->Death();
            _isDeath = true;
        }
    }
    if (_target && agent && agent->enabled())
        agent->SetDestination(_target->position());
}

void EnemyController::Config(int health, float speed) {
    SetSpeed(speed + engine::Random::Range(-0.5f, 1.0f));
    Health = health;
    _currentHealth = health;
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
}

void EnemyController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3 direction,
                           GameEnum::ShootKillType killType) {
    if (_isDeath || !TakeHit(damage, point, EnemyHealth.Get()))
        return;
    ShowKillText(point, killType);
    if (NormalCharacter)
        NormalCharacter->SetActive(false);
    if (RagdollCharacter) {
        RagdollCharacter->gameObject()->SetActive(true);
        StartRoutine("DeathRoutine", RagdollDeathRoutine(RagdollCharacter, hurtType, direction));
    }
    DeActiveComponent();
    GameSession::Current().EnemyDied.Invoke({this, point, hurtType, killType});
}
