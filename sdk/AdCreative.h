#pragma once
// What one advertisement shows on the full-screen ad screen: its format line, a headline, a line of
// copy, an icon of the procedural atlas and the card's colour.
#include <string>

#include "engine/core/Math.h"

namespace sdk {

struct AdCreative {
    std::string Format;  // "REWARDED VIDEO", "ADVERTISEMENT", "APP OPEN AD"
    std::string Headline;
    std::string Body;
    std::string Icon;
    engine::Color Tint = engine::Color::Hex(0x1565c0);
    bool Rewarded = false;  // the countdown promises a reward
};

}  // namespace sdk
