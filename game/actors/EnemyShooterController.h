#pragma once
// An armed enemy of an ace level, one of a group holding a girl.
//
// Partial: only what the ace girl's group logic calls (the death notification and the order to aim).
// The ace issue adds the aiming dial, the shot at the player, its damage answer and its death.
#include "engine/core/Event.h"
#include "game/actors/EnemyBase.h"

class EnemyShooterController : public EnemyBase {
public:
    // Once, when the shooter dies.
    engine::Event<> DeathCallback;

    void ActiveShoot() { _isActiveShoot = true; }
    bool IsActiveShoot() const { return _isActiveShoot; }

private:
    bool _isActiveShoot = false;
};
