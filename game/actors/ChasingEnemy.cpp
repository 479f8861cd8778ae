/*
 * Moves a chaser and makes its catch. Each Update queries the surroundings, kills whom it finds,
 * then steers. The catch sets the same _isDeath flag as a killing hit, so afterwards Update and
 * the subclasses' Hurt both return early.
 */
#include "game/actors/ChasingEnemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/actors/GirlKillAll.h"
#include "game/actors/Hostage.h"

void ChasingEnemy::Update() {
    if (_isDeath)
        return;
    engine::Physics::OverlapSphereNonAlloc(transform()->position(), CatchRadius, _hits, Mask);
    // There is no break: two victims in range in the same frame both die.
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

void ChasingEnemy::SetSpeedAndHealth(int health, float speed) {
    // A speed of 3 gives 2.5 to 4, so a group spreads out.
    SetSpeed(speed + engine::Random::Range(-0.5f, 1.0f));
    Health = health;
    _currentHealth = health;
}
