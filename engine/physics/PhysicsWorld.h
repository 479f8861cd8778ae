#pragma once
// One Bullet world per scene (a scene service, created by the first collider or body enabled in it).
// Per fixed step (engine/loop GameLoop):
//   OnFixedStep      sync moved colliders from their transforms, step Bullet once by the fixed delta,
//                    write dynamic bodies back to their transforms, then compare this step's touching
//                    pairs with the last step's into enter / stay / exit events
//   OnFixedCallbacks deliver those events to the behaviours of both objects; Bullet is not running,
//                    so a callback may destroy, deactivate or move anything
// Queries sync moved transforms first, so they see colliders moved earlier in the same frame.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/physics/DebugLine.h"
#include "engine/physics/RaycastHit.h"

class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class Rigidbody;
class CharacterJoint;
class GameObject;
namespace physics_detail {
struct WorldImpl;
}

class PhysicsWorld final : public FrameHooks {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    void OnFixedStep(float fixedDeltaTime) override;
    void OnFixedCallbacks() override;

    // Queries; `hitTriggers` says whether trigger colliders count. See Physics for the meanings.
    bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit, float maxDistance,
                 uint32_t layerMask, bool hitTriggers);
    std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                                       uint32_t layerMask, bool hitTriggers);
    // Appends to `out` in a fixed order (creation order of the colliders); returns the count added.
    int OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out, uint32_t layerMask,
                      bool hitTriggers);
    bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit* hit,
                    float maxDistance, uint32_t layerMask, bool hitTriggers);
    std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                          float maxDistance, uint32_t layerMask, bool hitTriggers);

    // Brings Bullet up to date with every transform that moved and every collider that changed.
    void SyncTransforms();
    // Outlines of every collider: static grey-green, kinematic blue, dynamic orange (grey asleep),
    // triggers yellow.
    void CollectDebugLines(std::vector<DebugLine>& out) const;

    size_t bodyCount() const;
    // The Bullet world itself, for benchmarks that compare against the raw library.
    btDiscreteDynamicsWorld* native();

    // Registration, called by the components.
    void Add(Collider* c);
    void Remove(Collider* c);
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);
    // A disabled component that is being destroyed: the world drops what it kept parked for it.
    void Forget(Collider* c);
    void Forget(Rigidbody* rb);
    void Add(CharacterJoint* j);
    void Remove(CharacterJoint* j);
    void MarkDirty(GameObject* g);
    void MarkJointDirty(CharacterJoint* j);
    // Builds a pending body of this object now, so that its Rigidbody can be driven at once.
    void EnsureBuilt(GameObject* g);

private:
    std::unique_ptr<physics_detail::WorldImpl> _impl;
};

}  // namespace engine
