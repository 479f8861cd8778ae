#pragma once
// One gun object of the rig's inventory, built from the gun table: its low-poly body, the iron sight
// and every catalogue scope and grip (hidden until the attachment manager picks one), the muzzle
// with its flash, the magazine, and the Weapon with the table's numbers.
#include "engine/core/GameObject.h"
#include "game/player/GunSettings.h"

namespace GunTemplate {

// Fills `gun`, which the caller keeps inactive until the inventory equips it.
void Build(engine::GameObject& gun, const GunSettings& settings);

}  // namespace GunTemplate
