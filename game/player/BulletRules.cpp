#include "game/player/BulletRules.h"

#include "engine/core/Random.h"
#include "game/actors/BossController.h"
#include "game/actors/BossGun.h"
#include "game/actors/EnemyBase.h"
#include "game/foundation/Tags.h"
#include "game/player/Gas.h"

namespace BulletRules {

using GameEnum::HurtType;
using GameEnum::ShootKillType;

int HeadShotDamage(int damage) {
    return damage * engine::Random::Range(2, 4);
}

bool IsProp(std::string_view tag) {
    return tag == "Target" || tag == "ExplosiveBarrel" || tag == "GasTank";
}

bool ApplyDamage(engine::GameObject& struck, const engine::Vector3& point, int damage, HurtType hurtType) {
    if (struck.CompareTag(Tags::Head)) {
        engine::GameObject* body = struck.parentObject();
        if (EnemyBase* enemy = body != nullptr ? body->GetComponent<EnemyBase>() : nullptr) {
            enemy->Hurt(HeadShotDamage(damage), point, hurtType, engine::Vector3::zero(),
                        ShootKillType::HeadShot);
        }
        return true;
    }
    if (struck.CompareTag(Tags::Enemy)) {
        if (EnemyBase* enemy = struck.GetComponent<EnemyBase>()) {
            enemy->Hurt(damage, point, hurtType, engine::Vector3::zero(), ShootKillType::Body);
        }
        return true;
    }
    if (struck.CompareTag(Tags::Gas)) {
        if (Gas* gas = struck.GetComponent<Gas>())
            gas->Explosion();
        return true;
    }
    if (struck.CompareTag(Tags::Boss)) {
        if (BossGun* gun = struck.GetComponent<BossGun>()) {
            gun->Hurt(damage, point);
        } else if (BossController* boss = struck.GetComponent<BossController>()) {
            boss->Hurt(damage, point);
        }
        return true;
    }
    return false;
}

}  // namespace BulletRules
