#pragma once
// The boss body, a BossPart (not an EnemyBase).
//
//   rising     created beside the helicopter by the boss mode, below it; no attack, guns idle
//   attacking  StartAttack: drifts inside the BossPoint box; guns charge and fire; body shielded
//   exposed    every gun destroyed: hits on the body count
//   dead       explosions 0.5 s apart, falls under physics, the level is won 3 s later
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/BossPart.h"

class BossGun;

class BossController : public BossPart {
public:
    static constexpr float ExplosionInterval = 0.5f;
    static constexpr float WinDelay = 3.0f;

    // Seconds each drift from one point to the next takes.
    float SpeedMove = 0;
    std::vector<engine::Ref<engine::ParticleSystem>> ExplosionList;
    std::vector<engine::Ref<BossGun>> GunList;
    // A gun's bullet reached the helicopter, carrying that gun's damage.
    engine::Event<int> HelicopterHitCallback;

    bool IsStartAttack() const { return _isStartAttack; }
    // Whether every gun is destroyed, so hits on the body count (a boss without guns is never shielded).
    bool IsExposed() const;

    void Start() override;

    // The boss has risen into place: the guns may charge and the drift begins.
    void StartAttack();
    // One drift step toward a random point of the BossPoint box; the next step follows on arrival.
    void Move();
    // Counts only once the body is exposed.
    void Hurt(int damage, engine::Vector3 point) override;

private:
    engine::Routine ExplosionRoutine(engine::Ref<engine::ParticleSystem> effect, float delay);
    engine::Routine DeathRoutine();

    engine::Ref<engine::Rigidbody> _rigid;
    bool _isStartAttack = false;
};
