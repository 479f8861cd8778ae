#pragma once
// Base of every enemy actor: its health, its end flag and the one damage entry through which
// bullets, rockets, grenades and gas reach it. Each enemy kind answers Hurt in its own way; the base
// does nothing.
//
// Partial: only what the player's weapons call. The zombie issue adds the engine handles (animator,
// agent, hit collider, body), SetSpeed, Stop and DeActiveComponent.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"

class EnemyBase : public MonoBase {
public:
    int Health = 0;
    // The point on the body that gas damage uses as the hit point.
    engine::Ref<engine::Transform> TargetPoint;

    // `direction` is the blast centre for grenades and gas, unused (zero) for bullets.
    virtual void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                      engine::Vector3 direction, GameEnum::ShootKillType killType);

    bool IsDeath() const { return _isDeath; }
    int CurrentHealth() const { return _currentHealth; }

protected:
    bool _isDeath = false;
    int _currentHealth = 0;
};
