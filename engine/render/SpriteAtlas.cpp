#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int Padding = 2;  // keeps bilinear and mipmapped sampling from bleeding between sprites
}

SpriteAtlas::SpriteAtlas(std::string name, int pageSize) : _name(std::move(name)), _pageSize(pageSize) {}

bool SpriteAtlas::Place(int w, int h, int& page, int& x, int& y) {
    int pw = w + Padding * 2, ph = h + Padding * 2;
    if (pw > _pageSize || ph > _pageSize)
        return false;
    for (size_t p = 0; p < _layout.size(); ++p) {
        Page& pg = _layout[p];
        for (Shelf& s : pg.shelves) {
            if (ph <= s.height && s.x + pw <= _pageSize) {
                page = static_cast<int>(p);
                x = s.x + Padding;
                y = s.y + Padding;
                s.x += pw;
                return true;
            }
        }
        if (pg.nextY + ph <= _pageSize) {
            pg.shelves.push_back({pg.nextY, ph, pw});
            page = static_cast<int>(p);
            x = Padding;
            y = pg.nextY + Padding;
            pg.nextY += ph;
            return true;
        }
    }
    auto texture =
        std::make_shared<Texture>(_pageSize, _pageSize, _name + "#" + std::to_string(_pages.size()));
    texture->filterMode = FilterMode::Trilinear;
    _pages.push_back(std::move(texture));
    _layout.emplace_back();
    return Place(w, h, page, x, y);
}

std::shared_ptr<Sprite> SpriteAtlas::Add(const std::string& name, const Bitmap& bitmap, Vector2 pivot) {
    if (auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    int page = 0, x = 0, y = 0;
    if (bitmap.width <= 0 || bitmap.height <= 0 || !Place(bitmap.width, bitmap.height, page, x, y)) {
        Log::Error("sprite atlas '{}': cannot place '{}' ({}x{})", _name, name, bitmap.width, bitmap.height);
        return nullptr;
    }
    Texture& tex = *_pages[page];
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col) tex.SetPixel(x + col, y + row, bitmap.At(col, row));
    // Repeat the edge pixels into the padding so filtering at the border sees the sprite's own colour.
    for (int row = -Padding; row < bitmap.height + Padding; ++row)
        for (int col = -Padding; col < bitmap.width + Padding; ++col) {
            if (row >= 0 && row < bitmap.height && col >= 0 && col < bitmap.width)
                continue;
            Color32 c =
                bitmap.At(std::clamp(col, 0, bitmap.width - 1), std::clamp(row, 0, bitmap.height - 1));
            c.a = 0;
            tex.SetPixel(x + col, y + row, c);
        }
    tex.Apply();
    Rect r{static_cast<float>(x), static_cast<float>(y), static_cast<float>(bitmap.width),
           static_cast<float>(bitmap.height)};
    auto sprite = std::make_shared<Sprite>(name, _pages[page], r, pivot);
    _sprites.emplace(name, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    if (!_painter)
        return nullptr;
    Bitmap bitmap;
    if (!_painter(name, bitmap))
        return nullptr;
    return Add(std::string(name), bitmap);
}

}  // namespace engine
