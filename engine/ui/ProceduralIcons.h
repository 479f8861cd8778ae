#pragma once
// The icon atlas of the game's interface, drawn at start-up from code: items by family and id
// ("gun_0", "scope_1", "grip_2", "helicopter_3", "outfit_1", each id a distinct variant); the
// symbols "coin", "energy", "phone", "lock", "advertisement", "tick", "star", "crosshair", "arrow",
// "warning"; the switches "sound_on"/"sound_off", "vibration_on"/"vibration_off",
// "blood_on"/"blood_off" and the settings "gear"; plain shapes "white", "circle" and "ring"; the
// darkened edges of a sight picture, "vignette" (soft) and "scope_ring" (a hard round tube); and,
// nine-sliced with 24 px borders, "panel" (rounded), the slot frames "frame" and "frame_equip" and
// the tabs "tab_on" and "tab_off".
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

class ProceduralIcons {
public:
    // The shared atlas; a name is painted on its first request.
    static SpriteAtlas& Atlas();
    static std::shared_ptr<Sprite> Get(std::string_view name) { return Atlas().GetSprite(name); }
    // Paints the picture of a name into `out`; false for an unknown name.
    static bool Paint(std::string_view name, Bitmap& out);
    // Paints the symbols and the first `count` ids of every family now, so no frame pays for it later.
    static void Prewarm(int count);

    static constexpr int IconSize = 128;
};

}  // namespace engine
