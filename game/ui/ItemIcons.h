#pragma once
// The icons of the game's items, drawn from code: by family and id ("gun_0", "scope_1", "grip_2",
// "helicopter_3", "outfit_1", the mission bosses "boss_0"), each id a distinct variant in its own
// accent colour: a gun drawn as its weapon type, a helicopter in its paint scheme. Also the menu's
// "rays" behind an item on offer. The game adds them to the engine's icon atlas at start-up, so every "Get"
// by name finds them there.
#include <string_view>

#include "engine/render/Bitmap.h"

namespace ItemIcons {

// Whether the name is an item's.
bool Knows(std::string_view name);
// Paints the item named into `out` (an icon-sized bitmap); false for a name that is not an item.
bool Paint(std::string_view name, engine::Bitmap& out);
// Adds the items to the engine's icon atlas (once).
void Register();

}  // namespace ItemIcons
