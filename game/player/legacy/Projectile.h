#pragma once
// The player's bullet, taken from the pool "Pools" by a gun's shot, which launches it with the shot's
// damage. It flies by its own rigid body; on its first collision it leaves an impact mark by the
// struck surface's tag, applies the bullet rules (BulletRules) with that damage, and returns to the
// pool.
#include <vector>

#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/physics/Collision.h"
#include "game/foundation/MonoBase.h"
#include "game/player/Shot.h"

namespace Legacy {

class Projectile : public MonoBase {
public:
    // Set by the template.
    float destroyAfter = 3.0f;
    bool destroyOnImpact = true;
    float minDestroyTime = 0.01f;
    float maxDestroyTime = 0.05f;
    std::vector<engine::PrefabRef> bloodImpactPrefabs;
    std::vector<engine::PrefabRef> metalImpactPrefabs;
    std::vector<engine::PrefabRef> dirtImpactPrefabs;
    std::vector<engine::PrefabRef> concreteImpactPrefabs;

    // Arms the bullet just taken from the pool; one that is never launched deals no damage.
    void Launch(const Shot& shot);
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

private:
    engine::Routine DestroyTimer(float seconds);
    // An impact mark from `list` at the bullet, facing along the contact normal.
    void PlaceImpact(const std::vector<engine::PrefabRef>& list, const engine::Quaternion& facing,
                     bool pooled);
    void ReturnToPool();

    // Seconds of flight left. A countdown rather than a routine: a fast gun fires many bullets a
    // second, and a routine per bullet would allocate on every shot.
    float flightLeft = 0.0f;
    Shot shot;
    // Reused for every step's sweep, so a flying bullet allocates nothing.
    engine::Collision sweep;
};

}  // namespace Legacy
