#pragma once
// How a popup brings its body on screen. Stored by number in scene content.
#include <cstdint>

enum class PopupTweenType : std::int32_t { Scale = 0, Position = 1, Static = 2, Fade = 3 };
