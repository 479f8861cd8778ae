/*
 * Throws the grenade, waits out its timer and resolves the burst in one call. Awake draws the
 * force and adds the spin, Start applies that force and starts the timer, and Blast deals with
 * everything in range before destroying the object. Collisions on the way only play a sound and do
 * not shorten the timer.
 */
#include "game/player/legacy/GrenadeScript.h"

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/Tags.h"
#include "game/player/BulletRules.h"
#include "game/player/Gas.h"
#include "game/player/OutsideCalls.h"
#include "game/player/ShootableProp.h"

namespace Legacy {

using engine::Vector3;

void GrenadeScript::Awake() {
    MonoBase::Awake();
    // Drawn here because Start, which runs after Awake, uses it for the push.
    throwForce = engine::Random::Range(minimumForce, maximumForce);
    if (auto* body = GetComponent<engine::Rigidbody>()) {
        body->AddRelativeTorque(Vector3{static_cast<float>(engine::Random::Range(500, 1500)), 0, 0});
    }
}

void GrenadeScript::Start() {
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->AddForce(transform()->forward() * throwForce);
    StartRoutine("ExplosionTimer", ExplosionTimer());
}

void GrenadeScript::OnCollisionEnter(const engine::Collision&) {
    if (impactSound)
        impactSound->Play();
}

engine::Routine GrenadeScript::ExplosionTimer() {
    co_await engine::WaitForSeconds{grenadeTimer};
    Blast();
}

void GrenadeScript::Blast() {
    const Vector3 center = transform()->position();
    engine::RaycastHit ground;
    // The effect is laid on the ground, its forward axis along the surface normal. With no ground
    // within 50 units below there is no effect, but the loop that follows still runs.
    if (explosionPrefab && engine::Physics::Raycast(center, Vector3::down(), ground, 50.0f)) {
        engine::Instantiate(*explosionPrefab, ground.point,
                            engine::Quaternion::FromToRotation(Vector3::forward(), ground.normal));
    }
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, radius)) {
        // Skipped ahead of everything else, so the player's colliders get neither push nor damage.
        if (c->CompareTag(Tags::Player))
            continue;
        // The push is five times the field: power 350 gives 1750. Colliders without a body can
        // still be hurt or marked below.
        if (engine::Rigidbody* body = c->attachedRigidbody())
            body->AddExplosionForce(power * 5.0f, center, radius, 3.0f);
        if (BulletRules::IsProp(c->tag())) {
            if (auto* prop = c->GetComponent<ShootableProp>()) {
                // Shortened before MarkHit, so the new time is in place when the prop is marked.
                if (c->CompareTag("GasTank"))
                    prop->explosionTimer = 0.05f;
                prop->MarkHit();
            }
        }
        if (c->CompareTag(Tags::Enemy)) {
            if (auto* enemy = c->GetComponent<Hurtable>())
                enemy->HurtByBlast(BlastDamage, c->transform()->position(), GameEnum::HurtType::Grenade,
                                   center);
        }
        if (c->CompareTag(Tags::Gas)) {
            if (auto* gas = c->GetComponent<Gas>())
                gas->Explosion();
        }
    }
    OutsideCalls::SoundExplosionMedium.Invoke();
    engine::Destroy(gameObject());
}

}  // namespace Legacy
