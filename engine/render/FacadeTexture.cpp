#include "engine/render/FacadeTexture.h"

#include <algorithm>
#include <cstdint>

namespace engine::FacadeTexture {

namespace {

// A repeatable 0..1 value per integer pair (grain and window shades).
float Hash(int x, int y) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffff) / 65535.0f;
}

Color32 Grey(float v) {
    auto g = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    return {g, g, g, 255};
}

// Painted when first drawn or read (a headless run never does).
std::shared_ptr<Texture> Tiled(int size, const char* name) {
    auto t = std::make_shared<Texture>(size, size, name);
    t->filterMode = FilterMode::Trilinear;
    t->wrapMode = WrapMode::Repeat;
    return t;
}

// One 3 m bay of one storey, in pixels of a cell `n` wide (origin bottom-left).
float FacadeShade(int x, int y, int n, float paneShade, float grain) {
    const float size = static_cast<float>(n);
    auto in = [&](int v, float lo, float hi) { return v >= lo * size && v < hi * size; };
    const float wall = 0.80f + grain;
    if (in(y, 0.07f, 0.10f))
        return 0.64f + grain;  // the floor slab's seam
    if (in(x, 0.19f, 0.81f) && in(y, 0.20f, 0.25f))
        return 0.90f;  // sill
    if (!in(x, 0.22f, 0.78f) || !in(y, 0.25f, 0.84f))
        return wall;
    if (!in(x, 0.25f, 0.75f) || !in(y, 0.28f, 0.81f) || in(x, 0.485f, 0.515f))
        return 0.52f;  // frame and mullion
    // Glass: darker below, a little sky reflected towards the top.
    float up = (static_cast<float>(y) / size - 0.28f) / 0.53f;
    return paneShade + 0.08f * up;
}

}  // namespace

const std::shared_ptr<Texture>& Windows() {
    static const std::shared_ptr<Texture> texture = [] {
        constexpr int Size = 256, Cells = 4, Cell = Size / Cells;
        auto t = Tiled(Size, "FacadeWindows");
        t->Defer([](Texture& image) {
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x) {
                    const int cx = x / Cell, cy = y / Cell;
                    const float pane = 0.14f + 0.16f * Hash(cx + 11, cy + 5);
                    const float grain = 0.03f * (Hash(x, y) - 0.5f);
                    image.SetPixel(x, y, Grey(FacadeShade(x % Cell, y % Cell, Cell, pane, grain)));
                }
        });
        return t;
    }();
    return texture;
}

const std::shared_ptr<Texture>& Pavement() {
    static const std::shared_ptr<Texture> texture = [] {
        constexpr int Size = 128;
        auto t = Tiled(Size, "Pavement");
        t->Defer([](Texture& image) {
            for (int y = 0; y < Size; ++y)
                for (int x = 0; x < Size; ++x) {
                    float v = 0.62f + 0.10f * (Hash(x, y) - 0.5f) + 0.05f * (Hash(x / 8, y / 8 + 97) - 0.5f);
                    if (x < 1 || y < 1)
                        v -= 0.12f;  // slab joint
                    image.SetPixel(x, y, Grey(v));
                }
        });
        return t;
    }();
    return texture;
}

}  // namespace engine::FacadeTexture
