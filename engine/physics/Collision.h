#pragma once
// What a behaviour is told about a contact: the other collider, its body, and the contact points
// seen from the receiving side (normals point from the other collider toward the receiver). The
// pointers are valid for the duration of the callback.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;
class GameObject;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;
    float separation = 0.0f;  // negative while penetrating
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

struct Collision {
    Collider* collider = nullptr;    // the other collider
    Rigidbody* rigidbody = nullptr;  // its body, if it has one
    std::vector<ContactPoint> contacts;
    Vector3 relativeVelocity;  // the other's velocity minus the receiver's
    Vector3 impulse;           // total impulse the solver applied at the contacts this step

    GameObject* gameObject() const;
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts[static_cast<size_t>(index)]; }
};

}  // namespace engine
