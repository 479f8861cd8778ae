#pragma once
// The things the player's guns and hands send flying: the pooled bullet, the pooled rocket of the
// rocket launcher, and the hand grenade.
#include "engine/core/Prefab.h"

namespace ProjectileTemplates {

// Shared templates (one per run), so the pool recognises them by reference.
const engine::PrefabRef& Bullet();
const engine::PrefabRef& Rocket();
const engine::PrefabRef& Grenade();
const engine::PrefabRef& RocketExplosion();
const engine::PrefabRef& GrenadeExplosion();

}  // namespace ProjectileTemplates
