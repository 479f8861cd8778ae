/*
 * Drives a pooled explosive projectile from its push to its burst. OnEnable restores what Spend
 * switched off and arms the push, which FixedUpdate gives on the next physics step. The first
 * valid hit sets hasCollided, spends the projectile, places the effect and applies damage around
 * it, and the object goes back to the pool after a delay. With useConstantForce a timer can burst
 * it before it hits anything.
 */
#include "game/player/legacy/ProjectileScript.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/Tags.h"
#include "game/player/BulletRules.h"
#include "game/player/ShotSweep.h"

namespace Legacy {

using engine::Vector3;

// Call it after OnEnable, which clears the shot; in the other order the damage and the shooter are
// lost.
void ProjectileScript::Launch(const Shot& fired) {
    shot = fired;
    engine::Collider* own = GetComponent<engine::Collider>();
    if (own != nullptr && shot.Shooter)
        engine::Physics::IgnoreCollision(own, shot.Shooter.Get());
}

void ProjectileScript::OnEnable() {
    hasCollided = false;
    hasStartedExplode = false;
    // The push waits for FixedUpdate, so it follows the direction the projectile faces at that
    // step rather than on being enabled.
    launchPending = true;
    if (auto* r = GetComponent<engine::Renderer>())
        r->SetEnabled(true);
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetKinematic(false);
    if (auto* c = GetComponent<engine::Collider>())
        c->SetTrigger(false);
    shot = {};
    if (usesParticles)
        SetTrails(true);
    // Bounds the flight, so a projectile that hits nothing still goes back to the pool.
    StartRoutine("DespawnAfter", DespawnAfter(despawnTime));
}

void ProjectileScript::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    if (body == nullptr || hasCollided)
        return;
    if (launchPending) {
        launchPending = false;
        if (!useConstantForce)
            body->AddForce(transform()->forward() * force);
    }
    const Vector3 v = body->velocity();
    // Turns the nose along the flight path. A velocity near zero has no direction to look along;
    // the squared limit 1e-6 means a speed of 0.001.
    if (v.SqrMagnitude() > 1e-6f)
        transform()->SetRotation(engine::Quaternion::LookRotation(v));
    if (useConstantForce && !hasStartedExplode) {
        body->AddForce(transform()->forward() * constantForceSpeed);
        StartRoutine("ExplodeSelf", ExplodeSelf());
        hasStartedExplode = true;
    }
    // The order matters: sweep.collider is read only after NextStep has reported a hit.
    if (ShotSweep::NextStep(*body, sweep) && !sweep.collider->CompareTag(Tags::Player))
        OnCollisionEnter(sweep);
}

void ProjectileScript::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* struck = collision.gameObject();
    // The first hit counts and later ones are dropped. Touching the player returns before
    // hasCollided is set, so the flight goes on.
    if (hasCollided || struck == nullptr || struck->CompareTag(Tags::Player))
        return;
    hasCollided = true;
    Spend();
    StartRoutine("DestroyDelay", DespawnAfter(destroyDelay));

    const bool hasContact = collision.contactCount() > 0;
    const Vector3 point = hasContact ? collision.GetContact(0).point : transform()->position();
    const engine::Quaternion facing = hasContact
                                          ? engine::Quaternion::LookRotation(collision.GetContact(0).normal)
                                          : engine::Quaternion::identity();
    if (explosionPrefab)
        PoolUtils::Spawn(explosionPrefab, point, facing);

    // Everything in the sphere is offered the full shot.Damage, with no falloff by distance. The
    // sphere is centred on the projectile, while point is the contact. A collider the rules accept
    // returns the projectile without waiting for destroyDelay.
    for (engine::Collider* c : engine::Physics::OverlapSphere(transform()->position(), radius)) {
        if (BulletRules::ApplyDamage(*c->gameObject(), point, shot.Damage, shot.HurtType))
            PoolUtils::Despawn(transform());
    }
}

// Hides and freezes the projectile but keeps the object alive, so its delayed routine can still
// run. Whatever is switched off here must be switched on again in OnEnable, or the next flight
// starts without it.
void ProjectileScript::Spend() {
    if (auto* r = GetComponent<engine::Renderer>())
        r->SetEnabled(false);
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetKinematic(true);
    if (auto* c = GetComponent<engine::Collider>())
        c->SetTrigger(true);
    if (usesParticles)
        SetTrails(false);
}

void ProjectileScript::SetTrails(bool playing) {
    // Either particle reference may be unset and is then passed over.
    for (engine::Transform* t : {smokeParticles.Get(), flameParticles.Get()}) {
        if (t == nullptr)
            continue;
        if (auto* p = t->GetComponent<engine::ParticleSystem>()) {
            if (playing) {
                p->Play();
            } else {
                p->Stop();
            }
        }
    }
}

engine::Routine ProjectileScript::DespawnAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    PoolUtils::Despawn(transform());
}

engine::Routine ProjectileScript::ExplodeSelf() {
    co_await engine::WaitForSeconds{explodeAfter};
    // A hit during the wait has already placed its effect, so the timer must not place a second
    // one.
    if (hasCollided)
        co_return;
    if (explosionPrefab)
        engine::Instantiate(*explosionPrefab, transform()->position(), transform()->rotation());
    // This burst shows the effect and spends the projectile without the damage sphere of a hit.
    Spend();
    StartRoutine("DestroyDelay", DespawnAfter(destroyDelay));
}

}  // namespace Legacy
