#pragma once
// What a player's bullet (and a rocket's blast, which follows the same rules) does to the collider
// it reaches, by the collider's tag:
//   "Head"  the enemy (Hurtable) on the collider's parent is hurt 2 or 3 times `damage`, as a head shot
//   "Enemy" the enemy on the collider's object is hurt `damage`, as a body shot
//   "Gas"   the Gas on the collider's object explodes
//   "Boss"  the boss gun or the boss body on the collider's object is hurt `damage`
// Enemies are hurt with the shot's hurt type. A hurt that reaches a living enemy, boss or boss gun
// raises the session's ShotLanded first.
// A tagged collider without the expected behaviour is left alone.
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/foundation/GameEnum.h"

namespace BulletRules {

// Returns whether the tag is one of the four above (whether or not anything was hurt).
bool ApplyDamage(engine::GameObject& struck, const engine::Vector3& point, int damage,
                 GameEnum::HurtType hurtType = GameEnum::HurtType::Bullet);

// A head shot's damage: `damage` times 2 or 3, drawn uniformly.
int HeadShotDamage(int damage);

// Scenery props that react to being hit: "Target", "ExplosiveBarrel", "GasTank".
bool IsProp(std::string_view tag);

}  // namespace BulletRules
