#include "game/actors/EnemyGiantController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/FloatText.h"
#include "game/actors/GirlKillAll.h"
#include "game/actors/Hostage.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using engine::Vector3;

void EnemyGiantController::Start() {
    _anim = GetComponentInChildren<engine::Animator>();
    if (_anim)
        _anim->SetBool("IsRun", true);
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
}

void EnemyGiantController::Update() {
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

void EnemyGiantController::Config(int health, float speed) {
    SetSpeed(speed + engine::Random::Range(-0.5f, 1.0f));
    Health = health;
    _currentHealth = health;
}

void EnemyGiantController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3,
                                GameEnum::ShootKillType killType) {
    if (_isDeath)
        return;
    PoolUtils::Spawn(GameSession::Current().BloodEffect(), point, engine::Quaternion::identity());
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
    if (_anim)
        _anim->SetTrigger("Death");
    DeActiveComponent();
    StartRoutine("DeathRoutine", DeathRoutine());
    if (!IgnoreSlowMotion)
        PlayerTimeHandle::Instance()->SlowMotion(0.2f);
    if (EnemyHealth)
        EnemyHealth->Hide();
    EnemyDeath death{this, point, hurtType, killType};
    death.IsGiant = true;
    GameSession::Current().EnemyDied.Invoke(death);
}

engine::Routine EnemyGiantController::DeathRoutine() {
    co_await engine::WaitForSeconds{0.8f};
    if (!IgnoreSlowMotion)
        PlayerTimeHandle::Instance()->SlowMotion(1.0f);
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
