/*
 * Ties a collider's lifetime and settings to the physics world, which owns the Bullet shape behind
 * `_part`. Enabling files the collider under its holder; later changes mark that holder for a
 * rebuild or, when the holder itself differs, remove and add the collider again. Queries on one
 * collider sync the world first and then read the part.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collision.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/WorldImpl.h"

namespace engine {

using namespace physics_detail;

Collider::~Collider() {
    if (_world)
        _world->Remove(this);
    // Remove parks a built body and sets _parkedIn, so this test has to come second; Forget then
    // destroys the parked body, whose part still points here.
    if (_parkedIn)
        _parkedIn->Forget(this);
}

void Collider::OnEnable() {
    if (_world)
        return;
    gameObject()->scene()->Service<PhysicsWorld>().Add(this);
}

void Collider::OnDisable() {
    if (_world)
        _world->Remove(this);
}

void Collider::ShapeChanged() {
    // Bodies are filed under their holder, so a part of the parent's body marks the parent.
    if (_world)
        _world->MarkDirty(_holder);
}

GameObject* Collider::HolderNow() const {
    GameObject* parent = _partOfParentBody && !_isTrigger ? gameObject()->parentObject() : nullptr;
    return parent ? parent : gameObject();
}

void Collider::Rehome() {
    if (!_world || _holder == HolderNow()) {
        ShapeChanged();
        return;
    }
    // Remove clears _world, hence the copy, and finds the old entry through _holder, which Add
    // then overwrites.
    PhysicsWorld* world = _world;
    world->Remove(this);
    world->Add(this);
}

void Collider::SetTrigger(bool trigger) {
    if (_isTrigger == trigger)
        return;
    _isTrigger = trigger;
    Rehome();
}

void Collider::SetPartOfParentBody(bool part) {
    if (_partOfParentBody == part)
        return;
    _partOfParentBody = part;
    Rehome();
}

Rigidbody* Collider::attachedRigidbody() const {
    // After a reparent, _holder still names the object whose body really holds the part until the
    // next sync.
    const GameObject* holder = _world || _parkedIn ? _holder : HolderNow();
    Rigidbody* rb = holder->GetComponent<Rigidbody>();
    return rb && rb->isActiveAndEnabled() ? rb : nullptr;
}

Bounds Collider::bounds() const {
    // A sync may rebuild the body and replace _part, so the pointer is read only afterwards.
    if (_world)
        _world->SyncTransforms();
    if (!_part)
        return Bounds{transform()->position(), Vector3{}};
    btVector3 lo, hi;
    _part->shape->getAabb(_part->WorldPose(), lo, hi);
    Vector3 a = FromBt(lo), b = FromBt(hi);
    return Bounds{(a + b) * 0.5f, (b - a) * 0.5f};
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    if (_world)
        _world->SyncTransforms();
    if (!_part || !(maxDistance > 0))
        return false;
    btScalar t;
    btVector3 n;
    btVector3 d = ToBt(ray.direction.Normalized());
    if (!RayPart(*_part, ToBt(ray.origin), d, std::min(maxDistance, 1e7f), t, n))
        return false;
    hit.distance = t;
    hit.point = ray.origin + FromBt(d) * t;
    hit.normal = FromBt(n);
    hit.collider = const_cast<Collider*>(this);
    return true;
}

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

GameObject* Collision::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}
Transform* Collision::transform() const {
    return collider ? collider->transform() : nullptr;
}

}  // namespace engine
