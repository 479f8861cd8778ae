/*
 * Passes a body component's settings and commands on to the Bullet body that its world builds for
 * it. Most setters store the value and mark the object for a rebuild, while SetMass alters the
 * existing body in place. Calls that read or drive motion go through LiveBody, which has any
 * pending build done first. When there is no live body, reads fall back to the stored velocities
 * or the transform, and forces and torques are dropped.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace physics_detail;

namespace {

// Accepts null, so it can wrap LiveBody() directly; static and kinematic bodies also give null,
// which turns the callers' commands into no-ops for them.
btRigidBody* DynamicOf(Body* b) {
    return b && b->motion == Motion::Dynamic ? b->rigid() : nullptr;
}

// A negative limit turns clamping off. Otherwise the direction is kept and the length scaled: a
// spin of (0, 10, 0) with limit 7 is multiplied by 0.7. The strict comparison also keeps a zero
// spin away from the division.
void ClampSpin(btRigidBody* r, float maxW) {
    btVector3 w = r->getAngularVelocity();
    if (maxW >= 0 && w.length2() > maxW * maxW)
        r->setAngularVelocity(w * (maxW / w.length()));
}

}  // namespace

Rigidbody::~Rigidbody() {
    if (_world)
        _world->Remove(this);
    // Tested after Remove, so that a body parked during that call is dropped as well.
    if (_parkedIn)
        _parkedIn->Forget(this);
}

void Rigidbody::OnEnable() {
    if (!_world)
        gameObject()->scene()->Service<PhysicsWorld>().Add(this);
}

void Rigidbody::OnDisable() {
    if (_world)
        _world->Remove(this);
}

// Null while the component is not registered with a world. _body is read only after EnsureBuilt,
// because the build may set or replace it; for the same reason, fetch the pointer anew for each
// operation.
Body* Rigidbody::LiveBody() const {
    if (!_world)
        return nullptr;
    // A change made earlier this frame (kinematic switched off, say) takes effect before the call.
    _world->EnsureBuilt(gameObject());
    return _body;
}

void Rigidbody::Rebuild() {
    if (_world)
        _world->MarkDirty(gameObject());
}

void Rigidbody::SetMass(float mass) {
    // Bullet treats zero mass as immovable, so the mass has a floor: SetMass(0) stores 0.0001 and
    // the body stays dynamic.
    _mass = std::max(mass, 1e-4f);
    if (btRigidBody* r = DynamicOf(_body)) {
        btVector3 inertia(0, 0, 0);
        r->getCollisionShape()->calculateLocalInertia(_mass, inertia);
        // With a single part, the inertia comes from that part's own shape and replaces the value
        // computed from the body's overall shape.
        if (_body->parts.size() == 1)
            _body->parts[0]->shape->calculateLocalInertia(_mass, inertia);
        r->setMassProps(_mass, inertia);
        // setMassProps changes only the local inertia; this refreshes the world-space tensor that
        // torques and contacts use.
        r->updateInertiaTensor();
    }
}

void Rigidbody::SetKinematic(bool kinematic) {
    if (_isKinematic == kinematic)
        return;
    _isKinematic = kinematic;
    Rebuild();
}

void Rigidbody::SetUseGravity(bool use) {
    if (_useGravity == use)
        return;
    _useGravity = use;
    Rebuild();
}

void Rigidbody::SetDrag(float drag) {
    _drag = drag;
    Rebuild();
}

void Rigidbody::SetAngularDrag(float drag) {
    _angularDrag = drag;
    Rebuild();
}

void Rigidbody::SetConstraints(RigidbodyConstraints c) {
    _constraints = c;
    Rebuild();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Clears the three rotation bits and leaves the position bits alone: FreezeAll (126) with
    // freeze off becomes FreezePosition (14).
    auto bits =
        static_cast<uint32_t>(_constraints) & ~static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation);
    if (freeze)
        bits |= static_cast<uint32_t>(RigidbodyConstraints::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints>(bits));
}

void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    _collisionMode = mode;
    Rebuild();
}

Vector3 Rigidbody::velocity() const {
    Body* b = LiveBody();
    return b && b->rigid() ? FromBt(b->rigid()->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(const Vector3& v) {
    // Stored before looking for a body, so the value survives when there is no dynamic one to
    // receive it.
    _velocity = v;
    if (btRigidBody* r = DynamicOf(LiveBody())) {
        // Bullet's velocity setter does not apply the per-axis factor, so it is applied here; an
        // axis with factor 0 stays still.
        r->setLinearVelocity(ToBt(v) * r->getLinearFactor());
        r->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    Body* b = LiveBody();
    return b && b->rigid() ? FromBt(b->rigid()->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    _angularVelocity = w;
    if (btRigidBody* r = DynamicOf(LiveBody())) {
        r->setAngularVelocity(ToBt(w) * r->getAngularFactor());
        ClampSpin(r, _maxAngularVelocity);
        r->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    // The Bullet body's origin is its centre of mass, so the offset is undone to reach the
    // object's origin: an unrotated body at (0, 5, 0) with offset (0, 1, 0) reports (0, 4, 0).
    // worldCenterOfMass() skips this step.
    if (Body* b = LiveBody())
        return FromBt((b->object3d->getWorldTransform() * b->offset.inverse()).getOrigin());
    return transform()->position();
}

Quaternion Rigidbody::rotation() const {
    if (Body* b = LiveBody())
        return FromBt(b->object3d->getWorldTransform().getRotation());
    return transform()->rotation();
}

Vector3 Rigidbody::worldCenterOfMass() const {
    if (Body* b = LiveBody())
        return FromBt(b->object3d->getWorldTransform().getOrigin());
    return transform()->position();
}

void Rigidbody::MovePosition(const Vector3& p) {
    transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    transform()->SetRotation(q);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    btRigidBody* r = DynamicOf(LiveBody());
    if (!r)
        return;
    r->activate(true);
    btVector3 f = ToBt(force);
    switch (mode) {
        case ForceMode::Force:
            r->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            // Bullet divides by mass when it steps, so multiplying here cancels it: acceleration 5
            // on mass 2 becomes force 10.
            r->applyCentralForce(f * _mass);
            break;
        case ForceMode::Impulse:
            r->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            r->setLinearVelocity(r->getLinearVelocity() + f * r->getLinearFactor());
            break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    btRigidBody* r = DynamicOf(LiveBody());
    if (!r)
        return;
    r->activate(true);
    // Bullet expects the lever arm from the centre of mass in world axes, not the world point
    // itself.
    btVector3 f = ToBt(force), rel = ToBt(position) - r->getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force:
            r->applyForce(f, rel);
            break;
        case ForceMode::Acceleration:
            r->applyForce(f * _mass, rel);
            break;
        case ForceMode::Impulse:
            r->applyImpulse(f, rel);
            break;
        case ForceMode::VelocityChange:
            r->applyImpulse(f * _mass, rel);
            break;
    }
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    btRigidBody* r = DynamicOf(LiveBody());
    if (!r)
        return;
    r->activate(true);
    btVector3 t = ToBt(torque);
    // Torques become spin at once, so the angular speed limit applies to them as it does after a step.
    float dt = Time::fixedDeltaTime();
    switch (mode) {
        case ForceMode::Force:
            // A torque over one step becomes an impulse: 10 at a step of 0.02 s gives 0.2, which
            // Bullet then divides by the inertia. The Acceleration case skips the inertia.
            r->applyTorqueImpulse(t * dt);
            break;
        case ForceMode::Acceleration:
            r->setAngularVelocity(r->getAngularVelocity() + t * dt * r->getAngularFactor());
            break;
        case ForceMode::Impulse:
            r->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            r->setAngularVelocity(r->getAngularVelocity() + t * r->getAngularFactor());
            break;
    }
    ClampSpin(r, _maxAngularVelocity);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vector3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    btRigidBody* r = DynamicOf(LiveBody());
    if (!r)
        return;
    btVector3 lo, hi;
    r->getAabb(lo, hi);
    btVector3 p = ToBt(position);
    // Clamping the blast point to the bounds gives their nearest point. A blast inside the bounds
    // has distance 0 and full strength; at distance 4 with radius 10 the factor is 0.6.
    btVector3 nearest(std::clamp(p.x(), lo.x(), hi.x()), std::clamp(p.y(), lo.y(), hi.y()),
                      std::clamp(p.z(), lo.z(), hi.z()));
    btScalar distance = (nearest - p).length();
    if (radius > 0 && distance > radius)
        return;
    float falloff = radius > 0 ? 1.0f - distance / radius : 1.0f;
    Vector3 center = position - Vector3::up() * upwardsModifier;
    Vector3 dir = (FromBt(r->getCenterOfMassPosition()) - center).Normalized();
    // A unit vector has squared length 1, so a value this small means the centre of mass coincides
    // with the lowered blast centre and has no direction; push up instead.
    if (dir.SqrMagnitude() < 0.5f)
        dir = Vector3::up();
    AddForce(dir * (force * falloff), mode);
}

bool Rigidbody::IsSleeping() const {
    Body* b = LiveBody();
    return b && b->rigid() && b->rigid()->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (btRigidBody* r = DynamicOf(LiveBody())) {
        // Velocities are cleared first so that the body does not resume its old motion when it is
        // woken.
        r->setLinearVelocity(btVector3(0, 0, 0));
        r->setAngularVelocity(btVector3(0, 0, 0));
        r->setActivationState(ISLAND_SLEEPING);
    }
}

void Rigidbody::WakeUp() {
    if (btRigidBody* r = DynamicOf(LiveBody()))
        r->activate(true);
}

}  // namespace engine
