#pragma once
// A small physics scene for the player's weapons: targets shaped like a zombie (a body collider
// tagged "Enemy" carrying the enemy, a head collider tagged "Head" on a child), gas cylinders, and
// the boss entries, each recording the hits it takes.
#include <optional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/pool/PoolManager.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/EnemyBase.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/Gas.h"
#include "tests/game/support/GameTest.h"

namespace player_test {

struct Hit {
    int damage = 0;
    engine::Vector3 point;
    GameEnum::HurtType type = GameEnum::HurtType::Bullet;
    engine::Vector3 direction;
    GameEnum::ShootKillType kill = GameEnum::ShootKillType::Body;
};

class RecordingEnemy : public EnemyBase {
public:
    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType type, engine::Vector3 direction,
              GameEnum::ShootKillType kill) override {
        hits.push_back({damage, point, type, direction, kill});
    }
    void Kill() { _isDeath = true; }
    std::vector<Hit> hits;
};

class RecordingBossGun : public BossGun {
public:
    void Hurt(int damage, engine::Vector3 point) override { hits.push_back({damage, point}); }
    std::vector<Hit> hits;
};

class RecordingBoss : public BossController {
public:
    void Hurt(int damage, engine::Vector3 point) override { hits.push_back({damage, point}); }
    std::vector<Hit> hits;
};

class PlayerSceneTest : public ::test::GameTest {
protected:
    // A standing target: a 1 × 2 × 1 body on the ground at `feet`, and a head above it.
    static RecordingEnemy* Target(const char* name, const engine::Vector3& feet) {
        engine::GameObject* body = engine::GameObject::Create(name);
        body->SetTag("Enemy");
        body->transform()->SetPosition(feet + engine::Vector3{0, 1, 0});
        body->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{1, 2, 1});
        auto* enemy = body->AddComponent<RecordingEnemy>();
        engine::GameObject* head = engine::GameObject::Create("Head", body->transform());
        head->SetTag("Head");
        head->transform()->SetLocalPosition({0, 1.3f, 0});
        head->AddComponent<engine::SphereCollider>(0.3f);
        engine::GameObject* point = engine::GameObject::Create("TargetPoint", body->transform());
        point->transform()->SetLocalPosition({0, 0.5f, 0});
        enemy->TargetPoint = point->transform();
        return enemy;
    }
    static Gas* GasCylinder(const engine::Vector3& at, int damage, float radius) {
        engine::GameObject* g = engine::GameObject::Create("Gas");
        g->SetTag("Gas");
        g->transform()->SetPosition(at);
        g->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{0.6f, 1.2f, 0.6f});
        auto* gas = g->AddComponent<Gas>();
        gas->Damage = damage;
        gas->GasRadius = radius;
        return gas;
    }
    static engine::GameObject* Ground() {
        engine::GameObject* g = engine::GameObject::Create("Ground");
        g->transform()->SetPosition({0, -0.5f, 0});
        g->AddComponent<engine::BoxCollider>(engine::Vector3{}, engine::Vector3{200, 1, 200});
        return g;
    }
    // Frames until `seconds` of game time have passed since now.
    static void GameSeconds(float seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < until) Frames(1);
    }
};

}  // namespace player_test
