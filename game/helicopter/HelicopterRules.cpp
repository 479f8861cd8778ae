/*
 * Turns a finish direction into an offset and progress counts into a bar fill and a label, without
 * keeping any state.
 */
#include "game/helicopter/HelicopterRules.h"

#include <cmath>

namespace HelicopterRules {

using GameEnum::HelicopterFinishDirection;

engine::Vector3 FinishOffset(HelicopterFinishDirection direction) {
    switch (direction) {
        case HelicopterFinishDirection::X:
            return {FinishDistance, 0, 0};
        case HelicopterFinishDirection::Y:
            return {0, FinishDistance, 0};
        case HelicopterFinishDirection::Z:
            return {0, 0, FinishDistance};
        case HelicopterFinishDirection::XA:
            return {-FinishDistance, 0, 0};
        case HelicopterFinishDirection::YA:
            return {0, -FinishDistance, 0};
        case HelicopterFinishDirection::ZA:
            return {0, 0, -FinishDistance};
    }
    // The switch has no default, so a value outside the enum ends up here.
    return engine::Vector3::zero();
}

// The fill is not capped: 9 steps of 6 give 1.5.
float ProgressFill(int progress, int needed) {
    return needed > 0 ? static_cast<float>(progress) / static_cast<float>(needed) : 0.0f;
}

std::string ProgressPercentText(int progress, int needed) {
    // Multiplying by 100.0 first makes the whole sum floating point, so nothing is cut off before
    // rounding. Halves round away from zero: 1 of 8 is 12.5 and reads "13%".
    const double percent = needed > 0 ? 100.0 * progress / needed : 0.0;
    return std::to_string(static_cast<long long>(std::lround(percent))) + "%";
}

}  // namespace HelicopterRules
