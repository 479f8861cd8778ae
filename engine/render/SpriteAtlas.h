#pragma once
// Named sprites packed into shared texture pages. A painter may be set to draw sprites on first
// request: GetSprite("gun_3") asks it for a bitmap named "gun_3" and packs the result. Given a
// sizer too, the atlas places the sprite by its size alone and defers the painting to the page, so
// the picture is drawn only when its pixels are first read or uploaded.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    // Draws the named picture into `out` (which it sizes); false when the name is unknown.
    using Painter = std::function<bool(std::string_view name, Bitmap& out)>;
    struct Size {
        int width = 0, height = 0;
    };
    // The size the painter gives the named picture, without painting it; none when it is unknown.
    using Sizer = std::function<std::optional<Size>(std::string_view name)>;

    explicit SpriteAtlas(std::string name, int pageSize = 1024);

    const std::string& name() const { return _name; }
    void SetPainter(Painter painter, Sizer sizer = {}) {
        _painter = std::move(painter);
        _sizer = std::move(sizer);
    }
    // Packs a picture under a name (replacing nothing: an existing name keeps its sprite).
    std::shared_ptr<Sprite> Add(const std::string& name, const Bitmap& bitmap, Vector2 pivot = {0.5f, 0.5f});
    // The sprite of that name, painted on first request when a painter knows it; null otherwise.
    std::shared_ptr<Sprite> GetSprite(std::string_view name);
    bool Contains(std::string_view name) const { return _sprites.find(name) != _sprites.end(); }
    size_t spriteCount() const { return _sprites.size(); }
    const std::vector<std::shared_ptr<Texture>>& pages() const { return _pages; }

private:
    struct Shelf {
        int y, height, x;
    };
    struct Page {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };
    bool Place(int w, int h, int& page, int& x, int& y);
    std::shared_ptr<Sprite> Placed(const std::string& name, int page, int x, int y, int w, int h,
                                   Vector2 pivot);
    std::shared_ptr<Sprite> PaintLater(std::string_view name, Size size);

    std::string _name;
    int _pageSize;
    Painter _painter;
    Sizer _sizer;
    std::vector<std::shared_ptr<Texture>> _pages;
    std::vector<Page> _layout;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> _sprites;
};

}  // namespace engine
