#pragma once
// One gun mounted on the boss, shot off before the body can be hurt.
//
// Partial: only the damage entry the player's weapons call, and it does nothing yet. The boss issue
// adds charging, firing and the gun's destruction.
#include "engine/core/Math.h"
#include "game/foundation/MonoBase.h"

class BossGun : public MonoBase {
public:
    int Health = 0;

    virtual void Hurt(int damage, engine::Vector3 point);

    bool IsDeath() const { return _isDeath; }

protected:
    bool _isDeath = false;
};
