#pragma once
// A projectile that flies at the player: straight (type 1), homing (type 2) or lobbed (type 3). It
// explodes when it reaches the player (pushing the view back a little), when it falls below the
// ground, when its target is gone, or when its timer runs out; it explodes once.
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/foundation/MonoBase.h"

namespace engine {
class Collider;
}

class Projectile : public MonoBase {
public:
    // Set by the template.
    int type = 1;
    engine::Ref<engine::Transform> target;
    bool lockOn = false;
    float speed = 1.0f;
    float turnSpeed = 1.0f;
    bool catapult = false;
    float knockBack = 0.1f;
    float boomTimer = 1.0f;
    engine::PrefabRef explosion;

    // The launch velocity that carries a ballistic body from `origin` to `target` in `time` seconds.
    static engine::Vector3 CalculateCatapult(const engine::Vector3& target, const engine::Vector3& origin,
                                             float time);
    // The same under a given gravity (its y component counts).
    static engine::Vector3 CalculateCatapult(const engine::Vector3& target, const engine::Vector3& origin,
                                             float time, const engine::Vector3& gravity);

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    bool HasExploded() const { return exploded; }

private:
    void Explode();

    bool exploded = false;
};
