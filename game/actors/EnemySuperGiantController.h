#pragma once
// The super giant of giant levels: it wanders over the navigation mesh toward the cars that hold
// hostages, smashes every building it walks into, staggers for a while at each hit and, killed, tells
// the level script (which wins the level when none is left). It is never counted as a kill.
//
// First frame: health bar full, then Config (first car, full health, speed) and the start routine,
// which lets it walk 2 s later. Every frame after that, unless dead:
//   1. tracked car still there: head for _posMove;
//   2. otherwise track a new car (head there from the next frame), or with none left head for a
//      random point of the mesh within 50 at once;
//   3. arrived (less than 0.1 left): a new _posMove, a fresh car's place or a random mesh point;
//      the tracked car stays as it was.
// A hit that leaves it alive stops it and restarts the stagger: "IsFall" for 2 s, 1 s to get up,
// then it walks again, so steady fire keeps it down.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/actors/EnemyBase.h"

namespace engine {
class Collider;
}
class EnemyHealthCanvas;

class EnemySuperGiantController : public EnemyBase {
public:
    float Speed = 2.0f;
    engine::Ref<EnemyHealthCanvas> EnemyHealth;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    void Config();
    // A point of the navigation mesh near a random point within `radius` of the giant, or the zero
    // vector when the search finds none.
    engine::Vector3 RandomNavMeshLocation(float radius) const;

    bool IsMove() const { return _isMove; }
    const engine::Vector3& PosMove() const { return _posMove; }
    engine::Transform* CurrentTarget() const { return _currentTarget.Get(); }

private:
    engine::Routine StartMoveRoutine();
    engine::Routine StaggerRoutine();
    engine::Routine DeathRoutine();
    // The place of a car the level script picks, or a random mesh point without one.
    engine::Vector3 NextPosition() const;

    engine::Ref<engine::Animator> _anim;
    engine::Vector3 _posMove;
    bool _isMove = false;
    engine::Ref<engine::Transform> _currentTarget;
};
