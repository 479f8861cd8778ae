#pragma once
// A flat sprite in the world (the city silhouette): a quad of the sprite's size in world units
// (pixels / pixels per unit) facing -Z of its transform, drawn with alpha blending.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    SpriteRenderer();
    ~SpriteRenderer() override;

    const std::shared_ptr<Sprite>& sprite() const { return _sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { _sprite = std::move(sprite); }
    const Color& color() const { return _color; }
    void SetColor(const Color& c) { _color = c; }
    // Size in world units; when zero, the sprite's own size.
    Vector2 size() const;
    void SetSize(Vector2 size) { _size = size; }

private:
    std::shared_ptr<Sprite> _sprite;
    Color _color = Color::white();
    Vector2 _size;
};

}  // namespace engine
