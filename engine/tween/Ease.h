#pragma once
// Ease curves: a fraction of a tween's time in [0, 1] mapped to a fraction of its change. Back and
// Elastic leave [0, 1] on the way (overshoot); every curve starts at 0 and ends at 1.
//
// The numbers are stable: scene and level content store eases by number or by name.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear = 1,
    InSine = 2,
    OutSine = 3,
    InOutSine = 4,
    InQuad = 5,
    OutQuad = 6,
    InOutQuad = 7,
    InCubic = 8,
    OutCubic = 9,
    InOutCubic = 10,
    InQuart = 11,
    OutQuart = 12,
    InOutQuart = 13,
    InQuint = 14,
    OutQuint = 15,
    InOutQuint = 16,
    InExpo = 17,
    OutExpo = 18,
    InOutExpo = 19,
    InCirc = 20,
    OutCirc = 21,
    InOutCirc = 22,
    InElastic = 23,
    OutElastic = 24,
    InOutElastic = 25,
    InBack = 26,
    OutBack = 27,
    InOutBack = 28,
    InBounce = 29,
    OutBounce = 30,
    InOutBounce = 31,
};

namespace Eases {

// The curve's value at `t` (clamped to [0, 1]).
float Evaluate(Ease ease, float t);
// "OutQuad" and the like; empty for a value outside the enumeration.
std::string_view Name(Ease ease);
// The ease of that name, or of that number written in decimal ("6"); nothing for anything else.
std::optional<Ease> Parse(std::string_view text);

}  // namespace Eases

}  // namespace engine
