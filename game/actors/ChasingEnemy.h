#pragma once
// Base of the enemies that run over the navigation mesh at the girl and catch her: the common zombie
// and the giant. A spawner configures one and hands it the girl as its target.
//
// Every frame while alive:
//   1. the colliders on Mask within CatchRadius, in query order: a Hostage or a GirlKillAll among
//      them dies and the enemy is done (the walk goes on; an ace girl is never caught);
//   2. the agent's destination becomes the target's position (also in the frame of the catch).
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

namespace engine {
class Collider;
}
class EnemyHealthCanvas;

class ChasingEnemy : public EnemyBase {
public:
    engine::Ref<EnemyHealthCanvas> EnemyHealth;
    float CatchRadius;
    uint32_t Mask = 0;

    void Update() override;

    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* GetTarget() const { return _target.Get(); }

protected:
    explicit ChasingEnemy(float catchRadius) : CatchRadius(catchRadius) {}

    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`.
    void SetSpeedAndHealth(int health, float speed);

private:
    engine::Ref<engine::Transform> _target;
    std::vector<engine::Collider*> _hits;
};
