/*
 * Draws the interface's icons by name from hand-placed shapes, mostly on a 128-unit grid with y
 * up. Paint tries the built-in names through Symbol and then the added catalogues in order, while
 * SizeOf gives the same answer about size from name tables without drawing. The two must agree for
 * every name, because the atlas reserves space from one and fills it from the other. Atlas joins
 * both to a single shared SpriteAtlas.
 */
#include "engine/ui/ProceduralIcons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/ui/IconPainter.h"

namespace engine {

namespace {

const Color Gold{1.0f, 0.78f, 0.2f};
const Color GoldDark{0.86f, 0.58f, 0.08f};

const Color SwitchOn{0.96f, 0.96f, 0.96f};
const Color SwitchOff{0.55f, 0.57f, 0.6f};
const Color Cross{0.95f, 0.3f, 0.28f};

// A red stroke across a switched-off symbol.
void Struck(IconPainter& p) {
    // Called after the symbol's own shapes, since later shapes blend over earlier ones.
    p.Line({22, 22}, {106, 106}, 12, Cross);
}

// The box ends at x = 40 and the cone starts at 38, so the two overlap and join without a gap.
void Speaker(IconPainter& p, bool on) {
    const Color c = on ? SwitchOn : SwitchOff;
    p.Rect(14, 46, 26, 36, c);
    p.Polygon({{38, 46}, {70, 18}, {70, 110}, {38, 82}}, c);
    if (on) {
        p.Shape(
            76, 30, 118, 98,
            [](float x, float y) {
                // Two sound waves as ring bands round (70, 64), with radii 18 to 26 and 36 to 44,
                // compared as squares to avoid a root. The x test keeps the part right of the
                // cone, and the sampling box trims the outer band above y = 98 and below y = 30.
                const float d = (x - 70) * (x - 70) + (y - 64) * (y - 64);
                return x > 78 && ((d >= 18 * 18 && d <= 26 * 26) || (d >= 36 * 36 && d <= 44 * 44));
            },
            c);
    } else {
        Struck(p);
    }
}

void Vibration(IconPainter& p, bool on) {
    const Color c = on ? SwitchOn : SwitchOff;
    p.RoundedRect(42, 14, 44, 100, 9, c);
    p.Rect(48, 28, 32, 70, {0.2f, 0.22f, 0.26f});
    if (on) {
        // Mirrored zigzags beside the phone: the left one swings between x = 30 and 22, the right
        // one between 98 and 106.
        for (float side : {-1.0f, 1.0f}) {
            const float x = 64 + side * 34;
            p.Line({x, 40}, {x + side * 8, 52}, 6, c);
            p.Line({x + side * 8, 52}, {x, 64}, 6, c);
            p.Line({x, 64}, {x + side * 8, 76}, 6, c);
            p.Line({x + side * 8, 76}, {x, 88}, 6, c);
        }
    } else {
        Struck(p);
    }
}

// A circle forms the round bottom and a triangle the tip. At y = 58 the circle is about 30 units
// wide on either side of x = 64, which matches the triangle's base of 34 to 94, so the outline
// runs on without a step.
void BloodDrop(IconPainter& p, bool on) {
    const Color c = on ? Color{0.85f, 0.1f, 0.12f} : SwitchOff;
    p.Circle({64, 48}, 32, c);
    p.Polygon({{34, 58}, {94, 58}, {64, 118}}, c);
    p.Ellipse({52, 46}, {7, 11}, {1, 1, 1, on ? 0.45f : 0.25f});
    if (!on)
        Struck(p);
}

// A disc whose outer radius depends on the angle. Multiplying the angle by 8 makes the cosine peak
// eight times a turn, giving eight teeth of radius 58 with gaps at 46; below radius 18 is the
// hole. The box reaches 60 units from the centre, enough to hold the teeth.
void Gear(IconPainter& p) {
    const Vector2 c{64, 64};
    p.Shape(
        4, 4, 124, 124,
        [c](float x, float y) {
            const float dx = x - c.x, dy = y - c.y;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float teeth = std::cos(std::atan2(dy, dx) * 8.0f) > 0.2f ? 58.0f : 46.0f;
            return r <= teeth && r >= 18.0f;
        },
        SwitchOn);
}

// The names Symbol paints at the icon size, and those it paints smaller.
constexpr std::string_view IconSymbols[] = {
    "coin",      "energy",       "phone",         "lock",       "advertisement", "tick",
    "star",      "crosshair",    "hit_marker",    "arrow",      "warning",       "sound_on",
    "sound_off", "vibration_on", "vibration_off", "blood_on",   "blood_off",     "boss_mark",
    "gear",      "ring",         "vignette",      "scope_ring", "circle"};
// SizeOf answers from these two lists, so a name added to Symbol must also go in the list that
// matches the bitmap size its branch leaves. "white" is in neither, because SizeOf tests it
// separately.
constexpr std::string_view SmallSymbols[] = {"panel", "frame", "frame_equip", "tab_on", "tab_off"};
constexpr int SmallSize = 64, WhiteSize = 8;

// Paints a built-in name and returns true, or draws nothing and returns false so that Paint can
// ask the catalogues. `p` already draws into `out`, at the icon size. Within a branch the order of
// calls is the stacking order, last on top.
bool Symbol(IconPainter& p, std::string_view name, Bitmap& out) {
    const Vector2 c{64, 64};
    if (name == "coin") {
        p.Circle(c, 58, GoldDark);
        p.Circle(c, 50, Gold);
        p.Ring(c, 40, 44, GoldDark);
        p.Star(c, 28, 12, 5, {1, 0.92f, 0.55f});
    } else if (name == "energy") {
        p.Polygon({{76, 124}, {26, 58}, {58, 58}, {44, 4}, {102, 76}, {68, 76}, {90, 124}}, {1, 0.86f, 0.1f});
    } else if (name == "phone") {
        p.RoundedRect(32, 6, 64, 116, 12, {0.15f, 0.15f, 0.18f});
        p.Rect(38, 24, 52, 84, {0.35f, 0.7f, 1.0f});
        p.Circle({64, 15}, 4, {0.5f, 0.5f, 0.55f});
    } else if (name == "lock") {
        // The shackle is a ring band cut off below y = 66. The body is drawn afterwards and
        // reaches up to y = 72, so it hides the cut ends.
        p.Shape(30, 60, 98, 112,
                [](float x, float y) {
                    float d = (x - 64) * (x - 64) + (y - 76) * (y - 76);
                    return y >= 66 && d <= 34 * 34 && d >= 24 * 24;
                },
                {0.7f, 0.72f, 0.75f});
        p.RoundedRect(26, 10, 76, 62, 10, Gold);
        p.Circle({64, 46}, 9, {0.25f, 0.18f, 0.05f});
        p.Rect(60, 22, 8, 22, {0.25f, 0.18f, 0.05f});
    } else if (name == "advertisement") {
        p.RoundedRect(6, 22, 116, 84, 16, {0.95f, 0.3f, 0.3f});
        p.Polygon({{50, 42}, {50, 86}, {88, 64}}, Color::white());
    } else if (name == "tick") {
        // The strokes share the point (52, 34), where their round ends form a smooth joint.
        p.Line({22, 66}, {52, 34}, 18, {0.2f, 0.8f, 0.3f});
        p.Line({52, 34}, {108, 96}, 18, {0.2f, 0.8f, 0.3f});
    } else if (name == "star") {
        p.Star({64, 60}, 60, 25, 5, {1, 0.82f, 0.1f});
    } else if (name == "crosshair") {
        p.Ring(c, 22, 28, Color::white());
        // The bars stop 26 units from the centre, inside the ring's band of 22 to 28, so they join
        // the ring and leave the space within it open but for the dot.
        p.Rect(61, 4, 6, 34, Color::white());
        p.Rect(61, 90, 6, 34, Color::white());
        p.Rect(4, 61, 34, 6, Color::white());
        p.Rect(90, 61, 34, 6, Color::white());
        p.Circle(c, 4, Color::white());
    } else if (name == "hit_marker") {
        // Four strokes on the diagonals round an open centre, so the crosshair still shows inside.
        for (float dx : {-1.0f, 1.0f})
            for (float dy : {-1.0f, 1.0f})
                p.Line({64 + 20 * dx, 64 + 20 * dy}, {64 + 54 * dx, 64 + 54 * dy}, 11, Color::white());
    } else if (name == "arrow") {
        p.Polygon({{64, 124}, {108, 64}, {80, 64}, {80, 6}, {48, 6}, {48, 64}, {20, 64}}, Color::white());
    } else if (name == "warning") {
        p.Polygon({{64, 122}, {124, 10}, {4, 10}}, {1, 0.8f, 0.1f});
        p.Rect(57, 44, 14, 50, {0.15f, 0.1f, 0.05f});
        p.Circle({64, 28}, 8, {0.15f, 0.1f, 0.05f});
    } else if (name == "sound_on" || name == "sound_off") {
        Speaker(p, name == "sound_on");
    } else if (name == "vibration_on" || name == "vibration_off") {
        Vibration(p, name == "vibration_on");
    } else if (name == "blood_on" || name == "blood_off") {
        BloodDrop(p, name == "blood_on");
    } else if (name == "boss_mark") {
        p.Circle({64, 72}, 44, {0.95f, 0.93f, 0.88f});
        p.RoundedRect(38, 18, 52, 30, 8, {0.95f, 0.93f, 0.88f});
        p.Circle({46, 74}, 12, {0.75f, 0.1f, 0.1f});
        p.Circle({82, 74}, 12, {0.75f, 0.1f, 0.1f});
        for (int i = 0; i < 3; ++i) p.Rect(46.0f + i * 14, 18, 6, 18, {0.2f, 0.2f, 0.2f});
    } else if (name == "gear") {
        Gear(p);
    } else if (name == "ring") {
        p.Ring(c, 56, 62, Color::white());
    } else if (name == "vignette" || name == "scope_ring") {
        // Dark toward the edge: a soft falloff for open sights, a hard round tube for scopes.
        const bool hard = name == "scope_ring";
        // The radius where darkening starts, as a fraction of the half-size. The hard form goes
        // from clear to black between 0.9 and 0.98, the soft one between 0.55 and 1.05.
        const float inner = hard ? 0.9f : 0.55f;
        for (int y = 0; y < out.height; ++y) {
            for (int x = 0; x < out.width; ++x) {
                // Maps pixel centres to -1..1 across the bitmap, so r is 1 at the middle of each
                // side and about 1.41 in the corners, which end up fully black.
                const float dx = (static_cast<float>(x) + 0.5f) / (out.width * 0.5f) - 1.0f;
                const float dy = (static_cast<float>(y) + 0.5f) / (out.height * 0.5f) - 1.0f;
                const float r = std::sqrt(dx * dx + dy * dy);
                const float t = std::clamp((r - inner) / ((hard ? 0.98f : 1.05f) - inner), 0.0f, 1.0f);
                // Smoothstep eases both ends of the ramp so no visible edge forms. For the soft
                // form, r = 0.8 gives t = 0.5 and about half opacity. The pixels are written
                // directly, replacing what was there instead of blending.
                const float a = t * t * (3.0f - 2.0f * t);
                out.pixels[static_cast<size_t>(y * out.width + x)] =
                    Color32(0, 0, 0, static_cast<uint8_t>(std::lround(a * 255.0f)));
            }
        }
    } else if (name == "circle") {
        p.Circle(c, 63, Color::white());
    } else if (name == "white") {
        // Replaces the icon-sized bitmap with a smaller one; SizeOf must report the same size.
        out = Bitmap(WhiteSize, WhiteSize);
        for (auto& px : out.pixels) px = Color32(255, 255, 255, 255);
    } else if (name == "panel") {
        out = Bitmap(SmallSize, SmallSize);
        IconPainter small(out);
        small.RoundedRect(0, 0, 64, 64, 20, Color::white());
    } else if (name == "frame" || name == "frame_equip" || name == "tab_on" || name == "tab_off") {
        // Nine-sliced slot frames and tabs: a rim around a dark fill; the equipped frame and the
        // active tab glow gold.
        const bool lit = name == "frame_equip" || name == "tab_on";
        // From here the picture is 64 units wide, and coordinates count in that smaller grid.
        out = Bitmap(SmallSize, SmallSize);
        IconPainter small(out);
        small.RoundedRect(0, 0, 64, 64, 18, lit ? Gold : Color{0.42f, 0.46f, 0.52f});
        const float rim = lit ? 6.0f : 3.0f;
        const Color fill = name == "tab_on" ? GoldDark : Color{0.13f, 0.15f, 0.19f};
        // The rim is what this smaller rectangle leaves uncovered. Taking the rim off the radius
        // too keeps both corner arcs on one centre, so the rim is equally thick round the bend: a
        // lit frame gets a 52-unit fill with radius 12, a plain one 58 units with radius 15.
        small.RoundedRect(rim, rim, 64 - 2 * rim, 64 - 2 * rim, 18 - rim, fill);
    } else {
        return false;
    }
    return true;
}

struct Catalogue {
    ProceduralIcons::Knows knows;
    ProceduralIcons::Painter paint;
};

// A static inside a function is built on first use, so a catalogue can be added even while other
// globals are still being initialised.
std::vector<Catalogue>& Catalogues() {
    static std::vector<Catalogue> catalogues;
    return catalogues;
}

}  // namespace

// Built-in names win over catalogue names. For an unknown name `out` is still replaced by an
// icon-sized bitmap.
bool ProceduralIcons::Paint(std::string_view name, Bitmap& out) {
    out = Bitmap(IconSize, IconSize);
    IconPainter p(out);
    if (Symbol(p, name, out))
        return true;
    for (const Catalogue& catalogue : Catalogues()) {
        out = Bitmap(IconSize, IconSize);
        // The first catalogue that knows the name decides: if its painter returns false, so does
        // Paint, and later catalogues are not asked.
        if (catalogue.knows(name))
            return catalogue.paint(name, out);
    }
    return false;
}

std::optional<SpriteAtlas::Size> ProceduralIcons::SizeOf(std::string_view name) {
    auto among = [name](const auto& names) {
        return std::find(std::begin(names), std::end(names), name) != std::end(names);
    };
    if (name == "white")
        return SpriteAtlas::Size{WhiteSize, WhiteSize};
    if (among(SmallSymbols))
        return SpriteAtlas::Size{SmallSize, SmallSize};
    // A catalogue name is reported at the icon size, so its painter must leave `out` at the size
    // it was given.
    if (among(IconSymbols) || std::any_of(Catalogues().begin(), Catalogues().end(),
                                          [name](const Catalogue& c) { return c.knows(name); }))
        return SpriteAtlas::Size{IconSize, IconSize};
    return std::nullopt;
}

// Order of adding is order of priority. Only the painter is compared, so adding the same painter
// again with a different `knows` changes nothing.
void ProceduralIcons::AddCatalogue(Knows knows, Painter painter) {
    if (std::none_of(Catalogues().begin(), Catalogues().end(),
                     [painter](const Catalogue& c) { return c.paint == painter; }))
        Catalogues().push_back({knows, painter});
}

// Built once, on the first call, and never deleted, so sprites and references taken from it stay
// usable while other statics are destroyed at exit.
SpriteAtlas& ProceduralIcons::Atlas() {
    static SpriteAtlas* atlas = [] {
        auto* a = new SpriteAtlas("Icons", 1024);
        // Both callbacks look at the catalogues when they run, so catalogues added after the atlas
        // exists are found as well.
        a->SetPainter([](std::string_view name, Bitmap& out) { return Paint(name, out); },
                      [](std::string_view name) { return SizeOf(name); });
        // A border of 24 is wider than the largest corner radius drawn above, 20 for the panel, so
        // the curves lie wholly in the corner cells and are not stretched. Of the 64 pixels, 16
        // remain as the stretching middle.
        for (const char* sliced : {"panel", "frame", "frame_equip", "tab_on", "tab_off"})
            if (auto sprite = a->GetSprite(sliced))
                sprite->SetBorder({24, 24, 24, 24});
        return a;
    }();
    return *atlas;
}

}  // namespace engine
