/*
 * Bursts the cylinder: slows time, hurts what stands within GasRadius, spawns the effect, signals
 * sound and vibration, then destroys the object.
 */
#include "game/player/Gas.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerTimeHandle.h"

void Gas::Explosion() {
    if (exploded)
        return;
    // Set before any effect goes out, so a call that leads back here during the burst returns at
    // once.
    exploded = true;
    PlayerTimeHandle::Instance()->SlowMotionAndReset(0.2f, 0.5f);
    const engine::Vector3 center = transform()->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, GasRadius, Mask)) {
        if (Hurtable* enemy = c->GetComponent<Hurtable>())
            enemy->HurtByBlast(Damage, enemy->BlastPoint(), GameEnum::HurtType::Gas, center);
    }
    if (ExplosionPool)
        PoolUtils::Spawn(ExplosionPool, center, engine::Quaternion::identity());
    OutsideCalls::SoundExplosionBig.Invoke();
    OutsideCalls::PlayVibration.Invoke();
    engine::Destroy(gameObject());
}
