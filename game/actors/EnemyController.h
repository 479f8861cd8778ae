#pragma once
// The common zombie. Spawned and configured by a spawner, it runs over the navigation mesh at the
// girl; within its catch radius it catches her (and is out of play from then on, never counted as
// a kill). Killed first, it falls as a ragdoll pushed away from the shot or the blast, counts one
// kill and tells the level scripts.
//
// Every frame while alive:
//   1. the colliders on Mask within CatchRadius, in query order: a Hostage or a GirlKillAll among
//      them dies and the zombie is done (the walk goes on; an ace girl is never caught);
//   2. the agent's destination becomes the target's position (also in the frame of the catch).
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

namespace engine {
class Collider;
class MeshAnimator;
class Ragdoll;
}  // namespace engine
class EnemyHealthCanvas;

class EnemyController : public EnemyBase {
public:
    engine::Ref<EnemyHealthCanvas> EnemyHealth;
    float CatchRadius = 1.0f;
    uint32_t Mask = 0;
    engine::Ref<engine::GameObject> NormalCharacter;
    // Inactive while the zombie lives; may be absent.
    engine::Ref<engine::Ragdoll> RagdollCharacter;

    void Start() override;
    void Update() override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`, shown on the bar.
    void Config(int health, float speed);
    void SetTarget(engine::Transform* target) { _target = target; }
    engine::Transform* GetTarget() const { return _target.Get(); }

private:
    engine::Ref<engine::MeshAnimator> _meshAnim;
    engine::Ref<engine::Transform> _target;
    std::vector<engine::Collider*> _hits;
};
