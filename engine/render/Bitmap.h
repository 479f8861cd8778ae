#pragma once
// A plain RGBA8 image on the CPU (rows bottom-up) that painters draw into before it goes to an atlas.
#include <vector>

#include "engine/render/Color32.h"

namespace engine {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Color32> pixels;

    Bitmap() = default;
    Bitmap(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Color32(0, 0, 0, 0)) {}
    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

}  // namespace engine
