/*
 * Moves a projectile toward its target until one of several conditions makes it explode. Update
 * first tests for the end of the flight, then moves by type: types 1 and 2 shift the transform,
 * while type 3 sets a velocity once and leaves the rest to the rigidbody. Both Update and the
 * trigger callback finish in Explode, and the exploded flag stops whichever comes second.
 */
#include "game/player/Projectile.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Tags.h"

using engine::Quaternion;
using engine::Vector3;

namespace {
// `from` turned toward `to` by at most `maxRadians`, keeping its length.
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float maxRadians) {
    const float angle = Vector3::Angle(from, to) * engine::Mathf::Deg2Rad;
    // Within one step of the goal the result lands on it exactly, so the turn cannot overshoot.
    if (angle <= maxRadians || angle < 1e-6f)
        return to.Normalized() * from.Magnitude();
    Vector3 axis = Vector3::Cross(from, to);
    // Opposite directions have a zero cross product and so give no axis; up is used to let the
    // turn begin.
    if (axis.SqrMagnitude() < 1e-12f)
        axis = Vector3::up();
    return Quaternion::AngleAxis(maxRadians * engine::Mathf::Rad2Deg, axis) * from;
}
}  // namespace

Vector3 Projectile::CalculateCatapult(const Vector3& target, const Vector3& origin, float time) {
    return CalculateCatapult(target, origin, time, engine::Physics::gravity());
}

Vector3 Projectile::CalculateCatapult(const Vector3& target, const Vector3& origin, float time,
                                      const Vector3& gravity) {
    Vector3 horizontal = target - origin;
    horizontal.y = 0.0f;
    const float g = std::fabs(gravity.y);
    Vector3 v = horizontal.Normalized() * (horizontal.Magnitude() / time);
    // The second term makes up for the fall during the flight. For a target 10 away and 2 higher,
    // with time 1 and gravity 9.81, the velocity is 10 across and 2 + 4.905 = 6.905 up. The time
    // must not be zero.
    v.y = (target.y - origin.y) / time + 0.5f * g * time;
    return v;
}

void Projectile::Start() {
    if (catapult)
        lockOn = true;
    if (type == 1 && target)
        transform()->LookAt(target.Get());
}

void Projectile::Update() {
    if (exploded)
        return;
    if (!target || transform()->position().y < -0.2f) {
        Explode();
        return;
    }
    const float dt = engine::Time::deltaTime();
    boomTimer -= dt;
    if (boomTimer < 0.0f) {
        Explode();
        return;
    }
    if (type == 1) {
        transform()->Translate(transform()->forward() * (speed * dt * 2.0f), engine::Space::World);
    } else if (type == 2) {
        const Vector3 toTarget = target->position() - transform()->position();
        // turnSpeed is in radians per second. The step below still follows the old facing, and the
        // new heading steers the next frame.
        const Vector3 heading = RotateTowards(transform()->forward(), toTarget, dt * turnSpeed);
        transform()->Translate(Vector3::forward() * (dt * speed), engine::Space::Self);
        if (heading.SqrMagnitude() > 1e-12f)
            transform()->SetRotation(Quaternion::LookRotation(heading));
    } else if (type == 3 && lockOn) {
        if (auto* body = GetComponent<engine::Rigidbody>()) {
            body->SetVelocity(CalculateCatapult(target->position(), transform()->position(), 1.0f));
        }
        // Cleared after one launch; setting the velocity again each frame would keep restarting
        // the arc.
        lockOn = false;
    }
}

void Projectile::OnTriggerEnter(engine::Collider* other) {
    if (exploded || other == nullptr || !other->CompareTag(Tags::Player))
        return;
    engine::Transform* pushed = other->transform();
    Vector3 away = pushed->position() - transform()->position();
    // A fixed upward part keeps the push from being zero when both positions coincide. An offset
    // of 1 sideways gives about 0.07 sideways and 0.07 up at a knockBack of 0.1.
    away.y = 1.0f;
    pushed->SetPosition(pushed->position() + away.Normalized() * knockBack);
    Explode();
}

void Projectile::Explode() {
    if (exploded)
        return;
    exploded = true;
    if (explosion)
        engine::Instantiate(*explosion, transform()->position(), transform()->rotation());
    engine::Destroy(gameObject());
}
