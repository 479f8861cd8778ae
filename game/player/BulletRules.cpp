/*
 * Decides by tag what a hit does, trying head, enemy, gas and boss in turn. For a target that can
 * be hurt, the session hears of the hit first and the damage follows.
 */
#include "game/player/BulletRules.h"

#include "engine/core/Random.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/Tags.h"
#include "game/player/Gas.h"
#include "game/session/GameSession.h"

namespace BulletRules {

using GameEnum::HurtType;
using GameEnum::ShootKillType;

int HeadShotDamage(int damage) {
    // The integer range leaves out its upper bound, so 4 is not drawn: a damage of 100 becomes 200
    // or 300.
    return damage * engine::Random::Range(2, 4);
}

bool IsProp(std::string_view tag) {
    return tag == "Target" || tag == "ExplosiveBarrel" || tag == "GasTank";
}

namespace {

// Tells the hit marker, before the hurt: a killing hit then reads as a hit, then a kill.
void Landed(bool alive, ShootKillType kind) {
    if (alive)
        GameSession::Current().ShotLanded.Invoke(kind);
}

}  // namespace

bool ApplyDamage(engine::GameObject& struck, const engine::Vector3& point, int damage, HurtType hurtType) {
    if (struck.CompareTag(Tags::Head)) {
        engine::GameObject* body = struck.parentObject();
        // The head collider carries no Hurtable of its own use here; the one on its parent takes
        // the damage. A head without a parent is skipped.
        if (Hurtable* enemy = body != nullptr ? body->GetComponent<Hurtable>() : nullptr) {
            Landed(!enemy->IsDeath(), ShootKillType::HeadShot);
            enemy->HurtByShot(HeadShotDamage(damage), point, hurtType, ShootKillType::HeadShot);
        }
        return true;
    }
    if (struck.CompareTag(Tags::Enemy)) {
        if (Hurtable* enemy = struck.GetComponent<Hurtable>()) {
            // IsDeath must be read before HurtByShot, which may kill the enemy and would then
            // silence the marker for the killing shot.
            Landed(!enemy->IsDeath(), ShootKillType::Body);
            enemy->HurtByShot(damage, point, hurtType, ShootKillType::Body);
        }
        return true;
    }
    if (struck.CompareTag(Tags::Gas)) {
        if (Gas* gas = struck.GetComponent<Gas>())
            gas->Explosion();
        return true;
    }
    if (struck.CompareTag(Tags::Boss)) {
        if (Hurtable* part = struck.GetComponent<Hurtable>()) {
            Landed(!part->IsDeath(), ShootKillType::Body);
            part->HurtByShot(damage, point, hurtType, ShootKillType::Body);
        }
        return true;
    }
    return false;
}

}  // namespace BulletRules
