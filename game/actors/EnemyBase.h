#pragma once
// Base of every enemy actor: its health, its end flag, the engine parts that move and hit it, and the
// one damage entry through which bullets, rockets, grenades and gas reach it. Each enemy kind answers
// Hurt in its own way; the base does nothing.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Animator;
class NavMeshAgent;
class BoxCollider;
class Ragdoll;
class Rigidbody;
}  // namespace engine
class EnemyHealthCanvas;

class EnemyBase : public MonoBase, public Hurtable {
public:
    int Health = 0;
    // The point on the body that gas damage uses as the hit point.
    engine::Ref<engine::Transform> TargetPoint;

    // Caches the animator, the navigation agent, the hit collider and the body of the same object.
    void Awake() override;

    // `direction` is the blast centre for grenades and gas, unused (zero) for bullets.
    virtual void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                      engine::Vector3 direction, GameEnum::ShootKillType killType);

    // Both kinds of hit come to Hurt; a blast strikes as a body hit with its centre as `direction`.
    void HurtByShot(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                    GameEnum::ShootKillType killType) override;
    void HurtByBlast(int damage, engine::Vector3 point, GameEnum::HurtType hurtType,
                     engine::Vector3 centre) override;
    // TargetPoint, or the body's own position without one.
    engine::Vector3 BlastPoint() const override;

    void SetSpeed(float speed);
    // status true: the agent stops (and, with stopAnim, so does the animation); false: both run again.
    void Stop(bool status, bool stopAnim);
    // Out of play: no more hits, no more moving.
    void DeActiveComponent();

    bool IsDeath() const override { return _isDeath; }
    int CurrentHealth() const { return _currentHealth; }

protected:
    // The steps every kind shares, so a zombie and an armed enemy die the same way (each then raises
    // the session's EnemyDied, which the kill count, the level's callback and the sound hear).
    //
    // Blood at `point`, the damage off the health, the bar's new ratio, the hurt sound. True on the
    // killing hit, which sets IsDeath.
    bool TakeHit(int damage, engine::Vector3 point, EnemyHealthCanvas* bar);
    // "HEADSHOT" or "+1" where the killing hit struck.
    static void ShowKillText(engine::Vector3 point, GameEnum::ShootKillType killType);
    // The living body hidden and the ragdoll (when there is one) shown in its place, pushed away from
    // the blast or the player's view; the object is removed two seconds later.
    void FallAsRagdoll(engine::GameObject* living, engine::Ragdoll* ragdoll, GameEnum::HurtType hurtType,
                       engine::Vector3 direction);

    engine::Ref<engine::Animator> anim;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::BoxCollider> boxCollider;
    engine::Ref<engine::Rigidbody> rigid;

    bool _isDeath = false;
    int _currentHealth = 0;

private:
    engine::Routine RagdollDeathRoutine(engine::Ref<engine::Ragdoll> ragdoll, GameEnum::HurtType hurtType,
                                        engine::Vector3 direction);
};
