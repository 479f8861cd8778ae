#pragma once
// A giant zombie: made by the giant spawners, it runs over the navigation mesh at the girl and
// catches her like the common zombie. Killed, it plays its death animation instead of falling as a
// ragdoll, counts one kill, tells the level scripts and (unless IgnoreSlowMotion) slows time briefly.
//
// It runs at the girl and catches her as every ChasingEnemy does.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/actors/ChasingEnemy.h"

class EnemyGiantController : public ChasingEnemy {
public:
    EnemyGiantController() : ChasingEnemy(2.0f) {}

    // When true the death leaves the time scale alone.
    bool IgnoreSlowMotion = false;

    void Start() override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`. The bar is filled on
    // the first frame.
    void Config(int health, float speed);

private:
    engine::Routine DeathRoutine();

    engine::Ref<engine::Animator> _anim;
};
