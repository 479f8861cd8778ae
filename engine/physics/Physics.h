#pragma once
// Scene queries and settings. Queries run against the active scene's physics world (nothing is hit
// while it has none). Layer masks select objects by GameObject::layer(); whether trigger colliders
// count follows the QueryTriggerInteraction (UseGlobal means queriesHitTriggers).
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;
class PhysicsWorld;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

class Physics {
public:
    static constexpr uint32_t AllLayers = ~0u;
    static constexpr uint32_t IgnoreRaycastLayer = 1u << 2;
    static constexpr uint32_t DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static inline bool queriesHitTriggers = true;

    static Vector3 gravity() { return _gravity; }
    static void SetGravity(const Vector3& g) { _gravity = g; }

    // The nearest hit along the ray within maxDistance; colliders that contain the origin are not hit.
    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                        uint32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every hit along the ray, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Mathf::Infinity,
                                              uint32_t layerMask = DefaultRaycastLayers,
                                              QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // Colliders touching or inside the sphere, in creation order of the colliders, so the same
    // scene gives the same order on every run.
    static std::vector<Collider*> OverlapSphere(
        const Vector3& center, float radius, uint32_t layerMask = AllLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // The same into a caller's buffer (cleared first); returns the count.
    static int OverlapSphereNonAlloc(const Vector3& center, float radius, std::vector<Collider*>& results,
                                     uint32_t layerMask = AllLayers,
                                     QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool CheckSphere(const Vector3& center, float radius, uint32_t layerMask = DefaultRaycastLayers,
                            QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // The first collider a sphere meets when swept along the direction; colliders the sphere
    // overlaps at its start are not reported.
    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Mathf::Infinity, uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Mathf::Infinity,
                           uint32_t layerMask = DefaultRaycastLayers,
                           QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);
    // Every collider met, nearest first; those overlapping the start come first with distance 0, a
    // zero point and the normal opposite to the sweep.
    static std::vector<RaycastHit> SphereCastAll(
        const Vector3& origin, float radius, const Vector3& direction, float maxDistance = Mathf::Infinity,
        uint32_t layerMask = DefaultRaycastLayers,
        QueryTriggerInteraction q = QueryTriggerInteraction::UseGlobal);

    // The pair never collides or triggers while both exist.
    static void IgnoreCollision(Collider* a, Collider* b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider* a, const Collider* b);
    // The collision matrix of the 32 layers (symmetric; everything collides at start).
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    static bool LayersCollide(int layer1, int layer2) {
        return layer1 >= 0 && layer1 < 32 && layer2 >= 0 && layer2 < 32 && ((_matrix[layer1] >> layer2) & 1u);
    }
    // Back to every layer colliding with every other, gravity (0, -9.81, 0), triggers hit (tests).
    static void ResetSettings();

    static void SyncTransforms();
    // The active scene's world, or null before anything physical was enabled in it.
    static PhysicsWorld* World();

private:
    static bool HitTriggers(QueryTriggerInteraction q) {
        return q == QueryTriggerInteraction::UseGlobal ? queriesHitTriggers
                                                       : q == QueryTriggerInteraction::Collide;
    }
    static constexpr std::array<uint32_t, 32> AllOnes() {
        std::array<uint32_t, 32> m{};
        for (auto& row : m) row = ~0u;
        return m;
    }
    static inline Vector3 _gravity{0.0f, -9.81f, 0.0f};
    static inline std::array<uint32_t, 32> _matrix = AllOnes();
};

}  // namespace engine
