#pragma once
// A giant zombie that runs at the girl.
//
// Partial: only what the spawners call (Config and SetTarget). The giant issue adds its run, its
// catch, its damage answer and its death.
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

class EnemyGiantController : public EnemyBase {
public:
    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`.
    void Config(int health, float speed);
    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* GetTarget() const { return _target.Get(); }

private:
    engine::Ref<engine::Transform> _target;
};
