#include "game/actors/EnemyController.h"

#include <string>

#include "engine/anim/MeshAnimator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/FaceCamera.h"
#include "game/actors/FloatText.h"
#include "game/actors/GirlKillAll.h"
#include "game/actors/Hostage.h"
#include "game/flow/GameManager.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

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
    if (_isDeath)
        return;
    PoolUtils::Spawn(GameManager::GetBlood(), point, engine::Quaternion::identity());
    _currentHealth -= damage;
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(static_cast<float>(_currentHealth) / static_cast<float>(Health));
    SoundUtils::Hurt();
    if (_currentHealth > 0)
        return;

    _isDeath = true;
    if (FloatText* text =
            PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, point, engine::Quaternion::identity())) {
        if (killType == GameEnum::ShootKillType::HeadShot)
            text->Show(point, "HEADSHOT", GameEnum::FloatTextType::HeadShot, 0.2f, 0.5f);
        else
            text->Show(point, "+1", GameEnum::FloatTextType::KillEnemy, 0.3f, 0.5f);
    }
    if (NormalCharacter)
        NormalCharacter->SetActive(false);
    if (RagdollCharacter) {
        RagdollCharacter->gameObject()->SetActive(true);
        StartRoutine("DeathRoutine", DeathRoutine(hurtType, direction));
    }
    DeActiveComponent();
    GameSession::Current().EnemyDied.Invoke({this, point, hurtType, killType});
}

engine::Routine EnemyController::DeathRoutine(GameEnum::HurtType hurtType, Vector3 direction) {
    co_await engine::WaitForSeconds{0.05f};
    engine::Ragdoll* ragdoll = RagdollCharacter.Get();
    if (ragdoll) {
        ragdoll->SetMode(engine::RagdollMode::Free, 1.0f);
        const Vector3 head = ragdoll->HeadPosition();
        const Vector3 up = Vector3::up();
        Vector3 impulse;
        switch (hurtType) {
            case GameEnum::HurtType::Grenade:
                impulse = (head - direction + 3.0f * up) * 1.6f;
                break;
            case GameEnum::HurtType::Gas:
                impulse = (head - direction + 3.0f * up) * 2.3f;
                break;
            case GameEnum::HurtType::Bullet: {
                engine::Transform* cam = FaceCamera::PlayerCamera();
                const Vector3 from = cam ? cam->position() : head;
                impulse = (head - from + 2.0f * up) * 0.8f;
                break;
            }
        }
        ragdoll->AddImpulse(impulse, 0.15f);
    }
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
