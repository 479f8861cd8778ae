/*
 * Turns an item name into a picture in two steps: the name is matched to a drawing function and an
 * id, then that function paints shapes into the caller's bitmap. Knows and Paint share the same
 * lookup, so they agree on which names exist. The id picks colours and small changes of shape by
 * arithmetic, and only guns read a model, for their type. Shapes are laid out round a centre of
 * 64, 64 with y growing upwards, and their order matters, since later ones cover earlier ones.
 */
#include "game/ui/ItemIcons.h"

#include <charconv>
#include <cmath>

#include "engine/ui/IconPainter.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/helicopter/HelicopterPaint.h"
#include "game/models/WeaponModels.h"

namespace ItemIcons {

namespace {

using engine::Bitmap;
using engine::Color;
using engine::IconPainter;

Color Hsv(float h, float s, float v) {
    // Keeps only the fraction, so callers may pass hues that grow with the id without limit.
    h = h - std::floor(h);
    float i = std::floor(h * 6), f = h * 6 - i;
    float p = v * (1 - s), q = v * (1 - f * s), t = v * (1 - (1 - f) * s);
    // The remainder matters when rounding leaves h at exactly 1: i is then 6 and must fall back to
    // sector 0.
    switch (static_cast<int>(i) % 6) {
        case 0:
            return {v, t, p};
        case 1:
            return {q, v, p};
        case 2:
            return {p, v, t};
        case 3:
            return {p, q, v};
        case 4:
            return {t, p, v};
        default:
            return {v, p, q};
    }
}

Color Accent(int id) {
    // Stepping the hue by the golden ratio's fraction keeps neighbouring ids far apart: ids 0, 1
    // and 2 get hues 0.07, 0.688 and 0.306.
    return Hsv(0.07f + id * 0.618034f, 0.55f, 0.85f);
}

const Color Metal{0.18f, 0.19f, 0.21f};
const Color MetalLight{0.32f, 0.34f, 0.37f};
const Color Wood{0.45f, 0.29f, 0.16f};

// Accepts the prefix followed by a whole non-negative number and nothing else: "gun_12" gives 12,
// while "gun_", "gun_1x" and "gun_-1" are refused. The id may be written even when the answer is
// false, as "gun_1x" stores 1 first.
bool ParseId(std::string_view name, std::string_view prefix, int& id) {
    if (name.substr(0, prefix.size()) != prefix)
        return false;
    std::string_view digits = name.substr(prefix.size());
    if (digits.empty())
        return false;
    auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    // The pointer test refuses trailing characters, and the error code refuses text without a
    // number or a number too large for an int.
    return ec == std::errc() && ptr == digits.data() + digits.size() && id >= 0;
}

// A gun's side view by its weapon type, so a handgun looks like one whatever its place in the
// catalogue; the id varies its length a little and gives it its accent.
void Gun(IconPainter& p, int id) {
    const Color accent = Accent(id);
    // Three lengths in turn: ids 0, 1 and 2 give 1, 1.06 and 1.12, so a handgun's 76-wide slide
    // becomes 80.56 and then 85.12. The rocket launcher does not use it.
    const float stretch = 1.0f + static_cast<float>(id % 3) * 0.06f;
    const WeaponConfig* row = WeaponModels::GetConfig(id);
    // An id without a catalogue row is drawn as an assault rifle, so it still gets a picture.
    switch (row ? row->Type : GameEnum::WeaponType::AR) {
        case GameEnum::WeaponType::HandGun:
            p.RoundedRect(26, 70, 76 * stretch, 20, 4, Metal);
            p.Rect(26, 62, 62, 10, accent);
            p.Polygon({{30, 64}, {54, 64}, {48, 22}, {24, 22}}, Metal);
            p.Line({58, 62}, {66, 50}, 4, MetalLight);
            p.Line({66, 50}, {76, 56}, 4, MetalLight);
            break;
        case GameEnum::WeaponType::SMG:
            p.Rect(78, 74, 30 * stretch, 7, Metal);
            p.RoundedRect(30, 64, 54, 24, 4, Metal);
            p.Rect(30, 86, 50, 5, accent);
            p.Polygon({{56, 64}, {68, 64}, {66, 24}, {54, 26}}, MetalLight);
            p.Polygon({{36, 64}, {48, 64}, {42, 40}, {32, 40}}, Metal);
            p.Line({30, 78}, {6, 78}, 4, MetalLight);
            p.Line({6, 78}, {6, 62}, 4, MetalLight);
            break;
        case GameEnum::WeaponType::ShotGun:
            p.Rect(40, 78, 84 * stretch, 8, Metal);
            p.RoundedRect(72, 66, 32, 11, 4, Wood);
            p.Rect(28, 68, 46, 18, Metal);
            p.Polygon({{0, 56}, {30, 68}, {30, 86}, {0, 76}}, Wood);
            p.Rect(28, 64, 46, 4, accent);
            break;
        case GameEnum::WeaponType::Sniper:
            p.Rect(82, 76, 44 * stretch, 5, Metal);
            p.RoundedRect(30, 66, 56, 18, 3, accent);
            p.RoundedRect(42, 88, 40, 11, 5, Metal);
            p.Circle({82, 93.5f}, 5, {0.4f, 0.75f, 1.0f});
            p.Rect(56, 84, 6, 5, Metal);
            p.Polygon({{0, 58}, {32, 68}, {32, 82}, {0, 76}}, Metal);
            p.Line({96, 74}, {88, 48}, 3, MetalLight);
            p.Line({98, 74}, {108, 48}, 3, MetalLight);
            break;
        case GameEnum::WeaponType::Rocket:
            p.RoundedRect(8, 66, 112, 26, 12, Metal);
            p.Polygon({{120, 60}, {126, 66}, {126, 92}, {120, 98}}, MetalLight);
            p.Rect(40, 66, 12, 26, accent);
            p.Rect(52, 92, 22, 10, MetalLight);
            p.Polygon({{58, 66}, {70, 66}, {66, 36}, {54, 38}}, Metal);
            p.Polygon({{34, 66}, {44, 66}, {40, 44}, {30, 44}}, Metal);
            break;
        case GameEnum::WeaponType::AR:
            p.Rect(84, 75, 40 * stretch, 7, Metal);
            p.RoundedRect(34, 64, 54, 22, 3, Metal);
            p.Polygon({{2, 56}, {36, 68}, {36, 84}, {2, 80}}, accent);
            p.Polygon({{60, 64}, {74, 64}, {70, 34}, {56, 36}}, MetalLight);
            p.Polygon({{40, 64}, {52, 64}, {46, 40}, {36, 40}}, Metal);
            p.Rect(40, 86, 36, 5, MetalLight);
            break;
    }
}

void Scope(IconPainter& p, int id) {
    // The offset moves the hue away from that of the gun with the same id.
    const Color accent = Accent(id + 3);
    const float len = 64.0f + static_cast<float>(id % 3) * 10.0f;
    // Centres the tube on 64 whatever its length: lengths 64, 74 and 84 start at 32, 27 and 22.
    // The end pieces, mounts and stripe are placed from x and len, so they move with it.
    const float x = 64 - len * 0.5f;
    p.RoundedRect(x, 56, len, 16, 8, Metal);
    p.RoundedRect(x + len - 8, 50, 22, 28, 7, Metal);
    p.RoundedRect(x - 10, 53, 16, 22, 6, Metal);
    p.Circle({x + len + 10, 64}, 9, accent);
    p.Rect(x + len * 0.3f, 42, 8, 14, MetalLight);
    p.Rect(x + len * 0.6f, 42, 8, 14, MetalLight);
    p.Rect(x + 10, 72, len - 20, 3, accent);
}

void Grip(IconPainter& p, int id) {
    const Color accent = Accent(id + 7);
    p.Rect(22, 90, 84, 12, MetalLight);
    // Six teeth, 14 apart, run from 26 to 104, inside the rail's 22 to 106.
    for (int i = 0; i < 6; ++i) p.Rect(26 + i * 14, 102, 8, 4, Metal);
    // Even ids get an upright rounded handle with four accent bands, odd ids a slanted one with a
    // single stripe.
    if (id % 2 == 0) {
        p.RoundedRect(46, 18, 36, 74, 14, Metal);
        for (int i = 0; i < 4; ++i) p.Rect(46, 34 + i * 12, 36, 4, accent);
    } else {
        p.Polygon({{40, 90}, {88, 90}, {74, 24}, {50, 18}}, Metal);
        p.Line({52, 28}, {72, 30}, 6, accent);
    }
}

// A helicopter side on, its body and tail in its own paint scheme (the one on its 3D body).
void Helicopter(IconPainter& p, Bitmap& out, int id) {
    // The silhouette goes into a bitmap of its own, the size of the output, because only its alpha
    // is wanted: it says where, and how strongly, the paint scheme shows.
    Bitmap body(out.width, out.height);
    IconPainter mask(body);
    const Color white = Color::white();
    mask.Rect(6, 60, 44, 9, white);
    mask.Polygon({{4, 58}, {16, 60}, {10, 86}}, white);
    mask.Ellipse({64, 62}, {36, 23}, white);
    // The body's paint, across the picture as along a panel.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const float coverage = static_cast<float>(body.At(x, y).a) / 255.0f;
            // Pixels outside the silhouette are left as they were in the output.
            if (coverage <= 0)
                continue;
            // The offsets follow the body ellipse, centred at 62 with radius 23: 62 - 23 = 39 maps
            // to 0 and 39 + 46 = 85 maps to 1. The tail fin reaches 86, so the coordinate can go
            // slightly past 1.
            Color paint = HelicopterPaint::Sample(id, static_cast<float>(x) / static_cast<float>(out.width),
                                                  (static_cast<float>(y) - 39) / 46.0f);
            // Carrying the coverage over as alpha keeps the silhouette's soft edges. The pixel is
            // replaced rather than blended, so this loop has to run before the details are drawn.
            paint.a = coverage;
            out.At(x, y) = engine::Color32::From(paint);
        }
    // Window, rotor, skids and tail rotor go on last, straight into the output, so the body paint
    // cannot cover them.
    p.Ellipse({80, 68}, {16, 12}, {0.65f, 0.85f, 1.0f});
    p.Rect(60, 84, 7, 10, Metal);
    p.Line({12, 96}, {116, 96}, 5, Metal);
    p.Line({36, 32}, {94, 32}, 5, Metal);
    p.Line({48, 34}, {52, 44}, 4, Metal);
    p.Line({80, 34}, {76, 44}, 4, Metal);
    p.Circle({8, 78}, 7, MetalLight);
}

// A burst of soft rays, white, for a tint: behind an item on offer.
void Rays(IconPainter& p) {
    constexpr int Count = 12;
    for (int i = 0; i < Count; ++i) {
        // Rays start every 30 degrees and are 15 wide, so gaps and rays are equal: the second runs
        // from 30 to 45 degrees.
        const float a0 = 2 * engine::Mathf::PI * static_cast<float>(i) / Count;
        const float a1 = a0 + engine::Mathf::PI / Count;
        p.Polygon({{64, 64},
                   {64 + 64 * std::cos(a0), 64 + 64 * std::sin(a0)},
                   {64 + 64 * std::cos(a1), 64 + 64 * std::sin(a1)}},
                  {1, 1, 1, 0.55f});
    }
    p.Circle({64, 64}, 30, {1, 1, 1, 0.35f});
}

void Outfit(IconPainter& p, int id) {
    // The same golden-ratio step as the accents, but from hue 0.9, so an outfit's colour differs
    // from that of a gun with its id.
    const Color cloth = Hsv(0.9f + id * 0.618034f, 0.6f, 0.85f);
    p.Polygon({{42, 104},
               {26, 96},
               {8, 76},
               {24, 62},
               {36, 72},
               {36, 16},
               {92, 16},
               {92, 72},
               {104, 62},
               {120, 76},
               {102, 96},
               {86, 104},
               {76, 96},
               {52, 96}},
              cloth);
    p.Polygon({{52, 96}, {76, 96}, {64, 80}}, {1, 1, 1, 0.85f});
    p.Rect(36, 30, 56, 6, {0, 0, 0, 0.2f});
}

// A mission's boss: a horned brute's head, its hide and eyes a colour of its own.
void Boss(IconPainter& p, int id) {
    const Color hide = Hsv(0.28f + id * 0.618034f, 0.55f, 0.55f);
    const Color dark = hide * 0.6f;
    // The horns come before the head, so the head's ellipse covers their roots.
    p.Polygon({{30, 92}, {12, 124}, {44, 100}}, {0.9f, 0.86f, 0.75f});
    p.Polygon({{98, 92}, {116, 124}, {84, 100}}, {0.9f, 0.86f, 0.75f});
    p.Ellipse({64, 64}, {46, 50}, hide);
    p.Rect(30, 74, 68, 10, dark);
    // Eyes step by 0.13 of a turn, apart from the hide's step, so the pairing of eye and hide
    // colour changes from boss to boss.
    const Color eye = Hsv(0.0f + id * 0.13f, 0.9f, 1.0f);
    p.Circle({46, 68}, 8, eye);
    p.Circle({82, 68}, 8, eye);
    p.RoundedRect(36, 24, 56, 20, 8, {0.12f, 0.05f, 0.05f});
    // Teeth are 12 wide and 14 apart, pointing down from the mouth's upper edge at 44: the first
    // spans 40 to 52, the second 54 to 66.
    for (int i = 0; i < 4; ++i)
        p.Polygon({{40.0f + i * 14, 44}, {52.0f + i * 14, 44}, {46.0f + i * 14, 32}}, Color::white());
}

}  // namespace

namespace {

using Draw = void (*)(IconPainter& p, Bitmap& out, int id);

// The drawing of an item's name and its id; null for a name that is not an item.
Draw Find(std::string_view name, int& id) {
    // One row per family. The lambdas capture nothing, so they convert to plain Draw pointers and
    // give painters with different parameters one signature. A new family needs a painter and a
    // row here.
    static constexpr std::pair<std::string_view, Draw> Families[] = {
        {"gun_", [](IconPainter& p, Bitmap&, int i) { Gun(p, i); }},
        {"scope_", [](IconPainter& p, Bitmap&, int i) { Scope(p, i); }},
        {"grip_", [](IconPainter& p, Bitmap&, int i) { Grip(p, i); }},
        {"helicopter_", [](IconPainter& p, Bitmap& out, int i) { Helicopter(p, out, i); }},
        {"outfit_", [](IconPainter& p, Bitmap&, int i) { Outfit(p, i); }},
        {"boss_", [](IconPainter& p, Bitmap&, int i) { Boss(p, i); }},
    };
    for (const auto& [prefix, draw] : Families)
        if (ParseId(name, prefix, id))
            return draw;
    // A refused parse may have left a number behind, so the id is cleared before the names that
    // carry none.
    id = 0;
    if (name == "rays")
        return [](IconPainter& p, Bitmap&, int) { Rays(p); };
    return nullptr;
}

}  // namespace

// Runs the lookup alone and drops the id, so asking about a name paints nothing.
bool Knows(std::string_view name) {
    int id = 0;
    return Find(name, id) != nullptr;
}

bool Paint(std::string_view name, engine::Bitmap& out) {
    int id = 0;
    const Draw draw = Find(name, id);
    // An unknown name returns before a painter is made, leaving the bitmap untouched.
    if (!draw)
        return false;
    IconPainter p(out);
    draw(p, out, id);
    return true;
}

void Register() {
    // Hands over the two functions as a pair: one answers for a name, the other paints it.
    engine::ProceduralIcons::AddCatalogue(&Knows, &Paint);
}

}  // namespace ItemIcons
