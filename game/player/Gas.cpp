#include "game/player/Gas.h"

#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/actors/EnemyBase.h"
#include "game/foundation/PoolUtils.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerTimeHandle.h"

void Gas::Explosion() {
    if (exploded)
        return;
    exploded = true;
    PlayerTimeHandle::Instance()->SlowMotionAndReset(0.2f, 0.5f);
    const engine::Vector3 center = transform()->position();
    for (engine::Collider* c : engine::Physics::OverlapSphere(center, GasRadius, Mask)) {
        EnemyBase* enemy = c->GetComponent<EnemyBase>();
        if (enemy == nullptr)
            continue;
        const engine::Vector3 point =
            enemy->TargetPoint ? enemy->TargetPoint->position() : enemy->transform()->position();
        enemy->Hurt(Damage, point, GameEnum::HurtType::Gas, center, GameEnum::ShootKillType::Body);
    }
    if (ExplosionPool)
        PoolUtils::Spawn(ExplosionPool, center, engine::Quaternion::identity());
    OutsideCalls::SoundExplosionBig.Invoke();
    OutsideCalls::PlayVibration.Invoke();
    engine::Destroy(gameObject());
}
