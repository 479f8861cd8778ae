#pragma once
// The effects of the player's shots and blasts: the muzzle flash and its light, the marks bullets
// leave on the four impact surfaces, and the explosions of grenades and rockets.
#include <string_view>

#include "engine/core/Prefab.h"

namespace WeaponEffectsTemplate {

enum class Surface { Blood, Metal, Dirt, Concrete };

engine::PrefabRef MuzzleFlash();
engine::PrefabRef MuzzleLight();
engine::PrefabRef Impact(Surface surface);
// A pooled explosion that returns itself after `seconds`; `size` scales its burst.
engine::PrefabRef Explosion(std::string_view name, float size, float seconds);

}  // namespace WeaponEffectsTemplate
