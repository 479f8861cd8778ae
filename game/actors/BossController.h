#pragma once
// The boss body. Not an EnemyBase: its damage entry takes only the damage and the hit point.
//
// Partial: only the damage entry the player's weapons call, and it does nothing yet. The boss issue
// adds the drift, the guns' gate on damage and the death sequence.
#include "engine/core/Math.h"
#include "game/foundation/MonoBase.h"

class BossController : public MonoBase {
public:
    int Health = 0;

    virtual void Hurt(int damage, engine::Vector3 point);

    bool IsDeath() const { return _isDeath; }

protected:
    bool _isDeath = false;
};
