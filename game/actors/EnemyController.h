#pragma once
// The common zombie. Spawned and configured by a spawner, it runs over the navigation mesh at the
// girl; within its catch radius it catches her (and is out of play from then on, never counted as
// a kill). Killed first, it falls as a ragdoll pushed away from the shot or the blast, counts one
// kill and tells the level scripts.
//
// It runs at the girl and catches her as every ChasingEnemy does.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/actors/ChasingEnemy.h"

namespace engine {
class MeshAnimator;
class Ragdoll;
}  // namespace engine

class EnemyController : public ChasingEnemy {
public:
    EnemyController() : ChasingEnemy(1.0f) {}

    engine::Ref<engine::GameObject> NormalCharacter;
    // Inactive while the zombie lives; may be absent.
    engine::Ref<engine::Ragdoll> RagdollCharacter;

    void Start() override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    // Speed `speed` plus a uniform draw in [-0.5, 1.0]; full health `health`, shown on the bar.
    void Config(int health, float speed);

private:
    engine::Ref<engine::MeshAnimator> _meshAnim;
};
