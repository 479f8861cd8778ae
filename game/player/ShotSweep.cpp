/*
 * Casts a ray along the body's next physics step and fills in a collision from what it meets.
 */
#include "game/player/ShotSweep.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace ShotSweep {

bool NextStep(const engine::Rigidbody& body, engine::Collision& hit) {
    const engine::Vector3 velocity = body.velocity();
    // At 100 units per second and a step of 0.02 s the ray is 2 units long.
    const float distance = velocity.Magnitude() * engine::Time::fixedDeltaTime();
    // A body nearly at rest has no path to sweep, and this also keeps the division below away from
    // zero.
    if (distance < 1e-4f)
        return false;
    const int layer = body.gameObject()->layer();
    uint32_t mask = 0;
    for (int other = 0; other < 32; ++other) {
        if (engine::Physics::LayersCollide(layer, other))
            mask |= 1u << other;
    }
    engine::RaycastHit ray;
    if (!engine::Physics::Raycast(body.transform()->position(), velocity / velocity.Magnitude(), ray,
                                  distance, mask, engine::QueryTriggerInteraction::Ignore)) {
        return false;
    }
    hit.collider = ray.collider;
    hit.rigidbody = ray.rigidbody();
    hit.contacts.clear();
    hit.contacts.push_back({ray.point, ray.normal, 0.0f, nullptr, ray.collider});
    // The surface is treated as standing still, so relative to the shot it moves the opposite way.
    hit.relativeVelocity = -velocity;
    hit.impulse = engine::Vector3::zero();
    return true;
}

}  // namespace ShotSweep
