/*
 * Stores the surface size, raising the version only when a positive size really differs.
 */
#include "engine/render/Screen.h"

namespace engine {

void Screen::SetSize(int width, int height) {
    if (width <= 0 || height <= 0)
        return;
    if (width == _width && height == _height)
        return;
    _width = width;
    _height = height;
    ++_version;
}

}  // namespace engine
