#pragma once
// A rectangle of a texture with a pivot and nine-slice borders (pixels), as images and sprite
// renderers draw it.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace engine {

class Sprite {
public:
    // `rect` in texture pixels, origin at the bottom-left.
    Sprite(std::string name, std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f},
           float pixelsPerUnit = 100.0f);
    // A sprite covering a whole texture.
    static std::shared_ptr<Sprite> Create(std::string name, std::shared_ptr<Texture> texture);

    const std::string& name() const { return _name; }
    const std::shared_ptr<Texture>& texture() const { return _texture; }
    const Rect& rect() const { return _rect; }
    Vector2 pivot() const { return _pivot; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    // Left, bottom, right, top border widths in pixels, for sliced images.
    const Vector4& border() const { return _border; }
    void SetBorder(const Vector4& border) { _border = border; }
    // Texture coordinates of the rect: x, y the lower-left corner, width, height the extent.
    Rect uvRect() const;

private:
    std::string _name;
    std::shared_ptr<Texture> _texture;
    Rect _rect;
    Vector2 _pivot;
    float _pixelsPerUnit;
    Vector4 _border;
};

}  // namespace engine
