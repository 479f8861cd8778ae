/*
 * Packs pictures into shared square pages by rows, called shelves, and hands out one sprite per
 * name. A request first looks in the map of sprites; if the name is new, Place finds room, Blit
 * writes the picture there with its padding, and Placed makes and stores the sprite. With a sizer
 * the room is taken at once and the Blit waits in the page's texture. `_pages` and `_layout` grow
 * together, so one index serves both.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int Padding = 2;  // keeps bilinear and mipmapped sampling from bleeding between sprites

// Copies a picture into a page at (x, y), its edge pixels repeated into the padding so filtering at
// the border sees the sprite's own colour.
void Blit(Texture& tex, int x, int y, const Bitmap& bitmap) {
    for (int row = 0; row < bitmap.height; ++row)
        for (int col = 0; col < bitmap.width; ++col) tex.SetPixel(x + col, y + row, bitmap.At(col, row));
    for (int row = -Padding; row < bitmap.height + Padding; ++row)
        for (int col = -Padding; col < bitmap.width + Padding; ++col) {
            if (row >= 0 && row < bitmap.height && col >= 0 && col < bitmap.width)
                continue;
            // Clamping finds the nearest picture pixel: for a 16 x 16 picture, (-2, 17) takes its
            // colour from (0, 15).
            Color32 c =
                bitmap.At(std::clamp(col, 0, bitmap.width - 1), std::clamp(row, 0, bitmap.height - 1));
            // Transparent, so filtering fades the edge out without changing its colour.
            c.a = 0;
            tex.SetPixel(x + col, y + row, c);
        }
}
}  // namespace

SpriteAtlas::SpriteAtlas(std::string name, int pageSize) : _name(std::move(name)), _pageSize(pageSize) {}

// Finds room on the first shelf that fits, then on a new shelf, then on a new page. In an empty
// 1024 page, a 60 x 28 picture needs 64 x 32 with padding, opens a shelf 32 high and lands at (2,
// 2); a 28 x 20 one then fits on that shelf at (66, 2).
bool SpriteAtlas::Place(int w, int h, int& page, int& x, int& y) {
    int pw = w + Padding * 2, ph = h + Padding * 2;
    // Also what ends the recursion below: whatever passes here fits on an empty page.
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
    Blit(*_pages[page], x, y, bitmap);
    _pages[page]->Apply();
    return Placed(name, page, x, y, bitmap.width, bitmap.height, pivot);
}

std::shared_ptr<Sprite> SpriteAtlas::Placed(const std::string& name, int page, int x, int y, int w, int h,
                                            Vector2 pivot) {
    Rect r{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w), static_cast<float>(h)};
    auto sprite = std::make_shared<Sprite>(name, _pages[page], r, pivot);
    _sprites.emplace(name, sprite);
    return sprite;
}

std::shared_ptr<Sprite> SpriteAtlas::PaintLater(std::string_view name, Size size) {
    int page = 0, x = 0, y = 0;
    if (size.width <= 0 || size.height <= 0 || !Place(size.width, size.height, page, x, y)) {
        Log::Error("sprite atlas '{}': cannot place '{}' ({}x{})", _name, name, size.width, size.height);
        return nullptr;
    }
    // The lambda copies all it needs and holds no pointer to the atlas, as it may run long after
    // this call.
    _pages[page]->Defer(
        [painter = _painter, atlas = _name, name = std::string(name), x, y, size](Texture& texture) {
            Bitmap bitmap;
            if (!painter(name, bitmap) || bitmap.width != size.width || bitmap.height != size.height) {
                Log::Error("sprite atlas '{}': '{}' did not paint at its {}x{}", atlas, name, size.width,
                           size.height);
                return;
            }
            Blit(texture, x, y, bitmap);
        });
    return Placed(std::string(name), page, x, y, size.width, size.height, {0.5f, 0.5f});
}

// An unknown name is not remembered, so the painter or sizer is asked again at the next request.
std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) {
    if (auto it = _sprites.find(name); it != _sprites.end())
        return it->second;
    if (!_painter)
        return nullptr;
    if (_sizer) {
        const std::optional<Size> size = _sizer(name);
        return size ? PaintLater(name, *size) : nullptr;
    }
    Bitmap bitmap;
    if (!_painter(name, bitmap))
        return nullptr;
    return Add(std::string(name), bitmap);
}

}  // namespace engine
