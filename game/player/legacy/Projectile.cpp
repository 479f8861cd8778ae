/*
 * Flies a pooled bullet until it hits something or its time runs out. OnEnable clears what the
 * last flight left, and Launch then supplies the shot. Physics contacts and the sweep made in each
 * fixed step end in the same OnCollisionEnter, which picks the mark or the damage by the struck
 * tag.
 */
#include "game/player/legacy/Projectile.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/BulletRules.h"
#include "game/player/ImpactEffect.h"
#include "game/player/ShootableProp.h"
#include "game/player/ShotSweep.h"
#include "game/session/GameSession.h"

namespace Legacy {

// Has to come after OnEnable, which resets shot and would wipe the damage given here.
void Projectile::Launch(const Shot& fired) {
    shot = fired;
    engine::Collider* own = GetComponent<engine::Collider>();
    // Keeps the bullet from colliding with the one who fired it.
    if (own != nullptr && shot.Shooter)
        engine::Physics::IgnoreCollision(own, shot.Shooter.Get());
}

void Projectile::OnEnable() {
    // A DestroyTimer left from the previous flight would otherwise return the reused bullet early.
    StopAllRoutines();
    shot = {};
    flightLeft = destroyAfter;
}

void Projectile::Update() {
    flightLeft -= engine::Time::deltaTime();
    if (flightLeft <= 0.0f)
        ReturnToPool();
}

void Projectile::FixedUpdate() {
    auto* body = GetComponent<engine::Rigidbody>();
    // A hit found by the sweep is handled at once, without waiting for the physics contact.
    if (body != nullptr && ShotSweep::NextStep(*body, sweep))
        OnCollisionEnter(sweep);
}

void Projectile::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* struck = collision.gameObject();
    // Bullets pass over each other without leaving a mark or ending their flight.
    if (struck == nullptr || struck->GetComponent<Projectile>() != nullptr)
        return;

    if (destroyOnImpact) {
        ReturnToPool();
    } else {
        StartRoutine("DestroyTimer", DestroyTimer(engine::Random::Range(minDestroyTime, maxDestroyTime)));
    }

    const bool hasContact = collision.contactCount() > 0;
    // Without a contact point the bullet's own position and an unturned mark stand in.
    const engine::Vector3 point = hasContact ? collision.GetContact(0).point : transform()->position();
    const engine::Quaternion facing = hasContact
                                          ? engine::Quaternion::LookRotation(collision.GetContact(0).normal)
                                          : engine::Quaternion::identity();
    GameSession::Current().ShotStruck.Invoke(point);
    const std::string& tag = struck->tag();
    // Stays true for the surface and prop tags, even if no mark could be placed; for any other tag
    // the damage rules decide.
    bool matched = true;
    if (tag == "Blood") {
        PlaceImpact(bloodImpactPrefabs, facing, false);
    } else if (tag == "Metal") {
        PlaceImpact(metalImpactPrefabs, facing, false);
    } else if (tag == "Dirt") {
        PlaceImpact(dirtImpactPrefabs, facing, true);
    } else if (tag == "Concrete") {
        PlaceImpact(concreteImpactPrefabs, facing, false);
    } else if (BulletRules::IsProp(tag)) {
        if (auto* prop = struck->GetComponent<ShootableProp>())
            prop->MarkHit();
    } else {
        matched = BulletRules::ApplyDamage(*struck, point, shot.Damage, shot.HurtType);
    }
    // With destroyOnImpact off, a match returns the bullet now, and only an unmatched hit waits
    // for DestroyTimer.
    if (matched)
        ReturnToPool();
}

void Projectile::PlaceImpact(const std::vector<engine::PrefabRef>& list, const engine::Quaternion& facing,
                             bool pooled) {
    if (list.empty())
        return;
    // The upper bound must be exclusive: a list of 3 may yield 0, 1 or 2.
    const engine::PrefabRef& prefab = list[engine::Random::Range(0, static_cast<int>(list.size()))];
    if (!prefab)
        return;
    const engine::Vector3 at = transform()->position();
    engine::Transform* placed =
        pooled ? PoolUtils::Spawn(prefab, at, facing) : engine::Instantiate(*prefab, at, facing)->transform();
    if (placed == nullptr)
        return;
    // Records how the mark was made, since only the "Dirt" marks are taken from the pool.
    if (auto* impact = placed->GetComponent<ImpactEffect>())
        impact->FromPool = pooled;
}

void Projectile::ReturnToPool() {
    PoolUtils::Despawn(transform());
}

engine::Routine Projectile::DestroyTimer(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    ReturnToPool();
}

}  // namespace Legacy
