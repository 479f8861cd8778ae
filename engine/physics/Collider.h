#pragma once
// Base of the shapes that take part in physics. A collider lives in the physics world of its
// object's scene while it is enabled and its object active, and follows its transform: moving a
// static or kinematic collider's object moves the collider before the next step or query. Solid
// colliders on an object with a Rigidbody form that body's shape; trigger colliders never push and
// report OnTriggerEnter/Stay/Exit instead of collisions.
//
// A solid collider can instead be made part of the body of its parent object (SetPartOfParentBody):
// it then joins the shape of the Rigidbody there rather than making a body of its own, so the two
// move in one push and cost the world one body. Hits and contacts on it still name this collider; it
// answers queries on its parent's layer. Without a Rigidbody on the parent it stands as a static
// collider that follows the parent. Its place under the parent is followed as it changes.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class PhysicsWorld;
class Rigidbody;
namespace physics_detail {
struct Part;
struct WorldImpl;
}  // namespace physics_detail

class Collider : public Behaviour {
public:
    // What the world builds for a collider, in the collider's own (unscaled) space.
    struct Shape {
        enum class Kind { Box, Sphere, Capsule, Mesh };
        Kind kind = Kind::Box;
        Vector3 center;
        Vector3 size{1, 1, 1};  // box
        float radius = 0.5f;    // sphere, capsule
        float height = 2.0f;    // capsule, end to end
        int direction = 1;      // capsule axis: 0 x, 1 y, 2 z
        std::shared_ptr<const TriangleMesh> mesh;
    };

    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    void SetTrigger(bool trigger);
    // The enabled Rigidbody whose body holds this collider: the one on its object, or on its parent
    // for a part of its parent's body.
    Rigidbody* attachedRigidbody() const;
    bool partOfParentBody() const { return _partOfParentBody; }
    void SetPartOfParentBody(bool part);
    // World-space box around the collider (empty at the object's position while out of the world).
    Bounds bounds() const;
    // The nearest hit of a ray on this collider alone (ignores layers and triggers).
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    virtual Shape shape() const = 0;

protected:
    Collider() = default;
    void OnEnable() override;
    void OnDisable() override;
    // Derived setters call this so the world rebuilds the shape before the next step or query.
    void ShapeChanged();

private:
    // The object whose body this collider would belong to now.
    GameObject* HolderNow() const;
    // Moves it to the body it belongs to now, if that changed.
    void Rehome();
    friend class PhysicsWorld;
    friend class Physics;
    friend struct physics_detail::WorldImpl;
    PhysicsWorld* _world = nullptr;
    PhysicsWorld* _parkedIn = nullptr;  // the world holding this collider's part while it is disabled
    physics_detail::Part* _part = nullptr;
    GameObject* _holder = nullptr;  // the object whose body holds it, while in a world or parked
    bool _isTrigger = false;
    bool _partOfParentBody = false;
    std::vector<int> _ignored;  // instance ids of colliders this one never touches
};

}  // namespace engine
