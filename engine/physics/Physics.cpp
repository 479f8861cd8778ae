/*
 * Forwards static queries to the active scene's physics world and edits the settings shared by all
 * worlds, along with the ignore lists kept on the colliders. Each query looks the world up afresh,
 * turns the trigger option into a plain flag with HitTriggers, and reports no hit when there is no
 * world. Settings are plain data that a world reads when it filters pairs or begins a step, so
 * changing them needs no call into it.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

PhysicsWorld* Physics::World() {
    return SceneManager::GetActiveScene().GetService<PhysicsWorld>();
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = World())
        w->SyncTransforms();
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    PhysicsWorld* w = World();
    return w && w->Raycast(origin, direction, nullptr, maxDistance, layerMask, HitTriggers(q));
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      uint32_t layerMask, QueryTriggerInteraction q) {
    // `hit` is written only when something is hit; on false it keeps what the caller had in it.
    PhysicsWorld* w = World();
    return w && w->Raycast(origin, direction, &hit, maxDistance, layerMask, HitTriggers(q));
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                      QueryTriggerInteraction q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, uint32_t layerMask,
                                            QueryTriggerInteraction q) {
    PhysicsWorld* w = World();
    return w ? w->RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, HitTriggers(q))
             : std::vector<RaycastHit>{};
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& center, float radius, uint32_t layerMask,
                                              QueryTriggerInteraction q) {
    std::vector<Collider*> out;
    if (PhysicsWorld* w = World())
        w->OverlapSphere(center, radius, out, layerMask, HitTriggers(q));
    return out;
}

int Physics::OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                   uint32_t layerMask, QueryTriggerInteraction q) {
    // The world appends to the buffer, so it is emptied here, before the lookup, and old results
    // do not survive a scene without a world.
    results.clear();
    PhysicsWorld* w = World();
    return w ? w->OverlapSphere(center, radius, results, layerMask, HitTriggers(q)) : 0;
}

bool Physics::CheckSphere(const Vector3& center, float radius, uint32_t layerMask,
                          QueryTriggerInteraction q) {
    // Kept per thread so that repeated checks reuse its storage; only the count is used.
    static thread_local std::vector<Collider*> scratch;
    return OverlapSphereNonAlloc(center, radius, scratch, layerMask, q) > 0;
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, uint32_t layerMask, QueryTriggerInteraction q) {
    PhysicsWorld* w = World();
    return w && w->SphereCast(origin, radius, direction, &hit, maxDistance, layerMask, HitTriggers(q));
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, uint32_t layerMask,
                         QueryTriggerInteraction q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, uint32_t layerMask,
                                               QueryTriggerInteraction q) {
    PhysicsWorld* w = World();
    return w ? w->SphereCastAll(origin, radius, direction, maxDistance, layerMask, HitTriggers(q))
             : std::vector<RaycastHit>{};
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b)
        return;
    // Each side stores the other's instance id at most once, so a single call with `ignore` false
    // undoes any number with true. An id, unlike a pointer, cannot dangle once the other collider
    // is destroyed.
    auto set = [ignore](Collider* self, int other) {
        auto& list = self->_ignored;
        auto it = std::find(list.begin(), list.end(), other);
        if (ignore && it == list.end())
            list.push_back(other);
        if (!ignore && it != list.end())
            list.erase(it);
    };
    set(a, b->GetInstanceID());
    set(b, a->GetInstanceID());
}

bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    if (!a || !b)
        return false;
    // IgnoreCollision writes both lists, so the one on `a` answers for either order.
    const auto& list = a->_ignored;
    return std::find(list.begin(), list.end(), b->GetInstanceID()) != list.end();
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (layer1 < 0 || layer1 >= 32 || layer2 < 0 || layer2 >= 32)
        return;
    if (ignore) {
        // LayersCollide reads only the first layer's row, so both rows change together: for layers
        // 8 and 9, row 8 loses bit 9 and row 9 loses bit 8.
        _matrix[layer1] &= ~(1u << layer2);
        _matrix[layer2] &= ~(1u << layer1);
    } else {
        _matrix[layer1] |= 1u << layer2;
        _matrix[layer2] |= 1u << layer1;
    }
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    // An out-of-range layer collides with nothing, so it is reported as ignored: (32, 0) gives
    // true.
    return !LayersCollide(layer1, layer2);
}

void Physics::ResetSettings() {
    _matrix = AllOnes();
    // A world compares this with its own copy at the start of each step and wakes its dynamic
    // bodies when the two differ.
    _gravity = Vector3(0.0f, -9.81f, 0.0f);
    queriesHitTriggers = true;
}

}  // namespace engine
