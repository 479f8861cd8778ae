/*
 * Works out each paint scheme as a function of a point on a panel, from flat bands, noise cut at
 * thresholds or a sine wave. Sample brings the point and the id into range and picks the scheme.
 * Texture keeps one image per scheme and fills its pixels from Sample on demand, and TextureList
 * places those images by catalogue id. Nothing is random between runs: the same id and point give
 * the same colour.
 */
#include "game/helicopter/HelicopterPaint.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/Color32.h"
#include "game/models/HelicopterModels.h"

namespace HelicopterPaint {

namespace {

using engine::Color;

constexpr int SchemeCount = 7;

// Mixes a lattice point and a seed into a repeatable value from 0 to 1, the low 16 bits over
// 65535. The sums are unsigned because they overflow on purpose, which would be undefined for
// signed integers.
float Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// Smooth value noise on a lattice of `cells` per unit, wrapping so a panel's two ends meet.
float Noise(float u, float v, int cells, int seed) {
    const float x = u * static_cast<float>(cells), y = v * static_cast<float>(cells);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    // Smoothstep weights flatten out at both ends of a cell, so neighbouring cells join without a
    // crease: 0.25 becomes 0.15625, and 0.5 stays 0.5.
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    auto at = [&](int i, int j) {
        // The double remainder also brings negative indices into range. With 4 cells, index 4
        // becomes 0 and -1 becomes 3, so u = 1 reads the same lattice column as u = 0.
        return Hash(((i % cells) + cells) % cells, ((j % cells) + cells) % cells, seed);
    };
    const float a = at(x0, y0), b = at(x0 + 1, y0), c = at(x0, y0 + 1), d = at(x0 + 1, y0 + 1);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Three layers from coarse to fine, each with its own seed. The weights add up to 1, so the result
// stays within 0 to 1, the range the callers' thresholds divide.
float Blotches(float u, float v, int seed) {
    return 0.6f * Noise(u, v, 4, seed) + 0.3f * Noise(u, v, 9, seed + 1) + 0.1f * Noise(u, v, 19, seed + 2);
}

Color Army(float, float v) {
    if (v > 0.56f && v < 0.64f)
        return Color::Hex(0x1e2418);
    const Color olive = Color::Hex(0x556b2f);
    return v < 0.22f ? Color::Lerp(olive, Color::Hex(0x8a9a5b), 0.5f) : olive;
}

Color Woodland(float u, float v) {
    const float n = Blotches(u, v, 11);
    if (n < 0.36f)
        return Color::Hex(0x7d8f4e);
    if (n < 0.5f)
        return Color::Hex(0x3b5323);
    if (n < 0.64f)
        return Color::Hex(0x5c4327);
    return Color::Hex(0x1b1d16);
}

Color Desert(float u, float v) {
    const float n = Blotches(u, v, 23);
    if (n < 0.45f)
        return Color::Hex(0xd8c08a);
    return n < 0.62f ? Color::Hex(0xb08a55) : Color::Hex(0x7a5a35);
}

Color Rescue(float, float v) {
    if (v > 0.5f)
        return Color::Hex(0xf4f4f2);
    if (v > 0.42f)
        return Color::Hex(0x1565c0);
    return Color::Hex(0xd32f2f);
}

Color Navy(float u, float v) {
    // The position within a slanted stripe, from 0 to 1, with six stripes along u. At u = 0.1, v =
    // 0.4 the sum is 1.2 and band is 0.2, just past the yellow part.
    const float band = std::fmod(u * 6.0f + v * 1.5f, 1.0f);
    if (v > 0.3f && v < 0.7f && band < 0.18f)
        return Color::Hex(0xffc107);
    return v < 0.15f ? Color::Hex(0x1a2638) : Color::Hex(0x22385a);
}

Color Tiger(float u, float v) {
    // Five waves along u, with the noise shifting their phase by up to 4 radians so the stripes
    // bend. The dark colour shows where the wave rises above width, so a larger width makes a
    // thinner stripe.
    const float wave = std::sin(u * 2 * engine::Mathf::PI * 5 + 4.0f * Noise(u, v, 3, 37) + v * 2.0f);
    const float width = 0.55f + 0.3f * Noise(u, v, 6, 41);
    return wave > width ? Color::Hex(0x161616) : Color::Hex(0xf57c00);
}

Color Arctic(float u, float v) {
    // Square blocks, as a digital pattern is printed.
    const int bx = static_cast<int>(u * 24), by = static_cast<int>(v * 12);
    // Noise and hash both take the block's indices, not the point itself, so a whole block gets
    // one colour.
    const float n = 0.7f * Blotches(static_cast<float>(bx) / 24, static_cast<float>(by) / 12, 53) +
                    0.3f * Hash(bx, by, 59);
    if (n < 0.42f)
        return Color::Hex(0xeceff1);
    return n < 0.58f ? Color::Hex(0xb0bec5) : Color::Hex(0x546e7a);
}

}  // namespace

Color Sample(int id, float u, float v) {
    u = std::clamp(u, 0.0f, 1.0f);
    v = std::clamp(v, 0.0f, 1.0f);
    // Remainders of negative numbers are negative in C++, hence the second step: id -1 becomes 6
    // and id 7 becomes 0.
    switch (((id % SchemeCount) + SchemeCount) % SchemeCount) {
        case 0:
            return Army(u, v);
        case 1:
            return Woodland(u, v);
        case 2:
            return Desert(u, v);
        case 3:
            return Rescue(u, v);
        case 4:
            return Navy(u, v);
        case 5:
            return Tiger(u, v);
        default:
            return Arctic(u, v);
    }
}

// Ids that differ by a multiple of 7 get the same texture object, so a change made through one
// shows on the others.
std::shared_ptr<engine::Texture> Texture(int id) {
    static std::array<std::shared_ptr<engine::Texture>, SchemeCount> made;
    const int scheme = ((id % SchemeCount) + SchemeCount) % SchemeCount;
    if (!made[scheme]) {
        auto texture =
            std::make_shared<engine::Texture>(Width, Height, "helicopter_paint_" + std::to_string(scheme));
        // Painted when first drawn or read: a headless run never pays for it.
        texture->Defer([scheme](engine::Texture& t) {
            // Pixels are sampled at their centres, so u runs from about 0.004 to 0.996. The lambda
            // holds its own copy of scheme because it can run after Texture has returned.
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x)
                    t.SetPixel(x, y,
                               engine::Color32::From(Sample(scheme, (static_cast<float>(x) + 0.5f) / Width,
                                                            (static_cast<float>(y) + 0.5f) / Height)));
        });
        // Clamping keeps filtering at one edge from blending in the opposite one, such as the red
        // foot of the rescue scheme into its white top.
        texture->wrapMode = engine::WrapMode::Clamp;
        made[scheme] = std::move(texture);
    }
    return made[scheme];
}

std::vector<std::shared_ptr<engine::Texture>> TextureList() {
    std::vector<std::shared_ptr<engine::Texture>> list;
    for (const HelicopterConfig& row : HelicopterModels::ConfigList()) {
        if (row.Id < 0)
            continue;
        // Rows may come in any order. The list grows to fit the highest id, and ids without a row
        // stay null: rows 0 and 3 give four entries with 1 and 2 empty.
        if (static_cast<int>(list.size()) <= row.Id)
            list.resize(static_cast<size_t>(row.Id) + 1);
        list[static_cast<size_t>(row.Id)] = Texture(row.Id);
    }
    return list;
}

}  // namespace HelicopterPaint
