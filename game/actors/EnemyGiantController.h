#pragma once
// A giant zombie: made by the giant spawners, it runs over the navigation mesh at the girl and
// catches her like the common zombie. Killed, it plays its death animation instead of falling as a
// ragdoll, counts one kill, tells the level scripts and (unless IgnoreSlowMotion) slows time briefly.
//
// Every frame while alive:
//   1. the colliders on Mask within CatchRadius, in query order: a Hostage or a GirlKillAll among
//      them dies and the giant is done;
//   2. the agent's destination becomes the target's position.
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

namespace engine {
class Collider;
}
class EnemyHealthCanvas;

class EnemyGiantController : public EnemyBase {
public:
    engine::Ref<EnemyHealthCanvas> EnemyHealth;
    float CatchRadius = 2.0f;
    uint32_t Mask = 0;
    // When true the death leaves the time scale alone.
    bool IgnoreSlowMotion = false;

    void Start() override;
    void Update() override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`. The bar is filled on
    // the first frame.
    void Config(int health, float speed);
    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* GetTarget() const { return _target.Get(); }

private:
    engine::Routine DeathRoutine();

    engine::Ref<engine::Transform> _target;
    engine::Ref<engine::Animator> _anim;
    std::vector<engine::Collider*> _hits;
};
