/*
 * Converts colours between floats and bytes, clamping out-of-range floats to 0..1.
 */
#pragma once
// A colour of 8-bit channels: texture pixels and vertex colours.
#include <cstdint>

#include "engine/core/Math.h"

namespace engine {

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_ = 255) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(const Color& c) {
        // Adding 0.5 makes the truncating cast round to nearest: 0.5 becomes 128, while 1.0
        // reaches 255.5 and still fits as 255.
        auto q = [](float v) { return static_cast<uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

}  // namespace engine
