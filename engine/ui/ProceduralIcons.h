#pragma once
// The interface's icon atlas, each picture drawn from code on its first request: the engine's
// symbols "coin", "energy", "phone", "lock", "advertisement", "tick", "star", "crosshair",
// "hit_marker", "arrow",
// "warning"; the switches "sound_on"/"sound_off", "vibration_on"/"vibration_off",
// "blood_on"/"blood_off", the settings "gear" and the boss level's "boss_mark"; plain shapes
// "white", "circle" and "ring"; the darkened edges of a sight picture, "vignette" (soft) and
// "scope_ring" (a hard round tube); and,
// nine-sliced with 24 px borders, "panel" (rounded), the slot frames "frame" and "frame_equip" and
// the tabs "tab_on" and "tab_off". A game adds catalogues of its own pictures (its items) at start-up;
// every name is then found through the same atlas. A request places the picture by its size and
// the drawing waits until its pixels are read or uploaded, so a run that draws nothing paints none.
#include <optional>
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
    // Paints the picture of a name into `out`: the engine's own, else the first catalogue that
    // knows it; false for a name none knows.
    static bool Paint(std::string_view name, Bitmap& out);
    // The size Paint gives that name, without painting; none for a name none knows.
    static std::optional<SpriteAtlas::Size> SizeOf(std::string_view name);
    // A catalogue tells which names it knows, and paints those into an icon-sized bitmap.
    using Knows = bool (*)(std::string_view name);
    using Painter = bool (*)(std::string_view name, Bitmap& out);
    // Adds a catalogue after those already added (once per painter).
    static void AddCatalogue(Knows knows, Painter painter);

    static constexpr int IconSize = 128;
};

}  // namespace engine
