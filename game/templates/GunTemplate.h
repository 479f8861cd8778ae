#pragma once
// One gun object of the rig's inventory, built from the gun table: its low-poly body, the iron sight
// and every catalogue scope and grip (hidden until the attachment manager picks one), the muzzle
// with its flash, the magazine, and the Weapon with the table's numbers.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/player/GunSettings.h"

namespace GunTemplate {

// Fills `gun`, which the caller keeps inactive until the inventory equips it.
void Build(engine::GameObject& gun, const GunSettings& settings);
// Only the models of `gun`: its body, every catalogue scope (`scopes` by scope id, entry 0 empty)
// and every grip (`grips` by grip id minus 1), for a display with no behaviour.
void BuildDisplay(engine::GameObject& gun, const GunSettings& settings,
                  std::vector<engine::GameObject*>& scopes, std::vector<engine::GameObject*>& grips);

}  // namespace GunTemplate
