/*
 * Keeps each renderer listed from construction to destruction, and works out its quad's size.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/ComponentList.h"

namespace engine {

SpriteRenderer::SpriteRenderer() {
    ComponentList<SpriteRenderer>::Add(this);
}
SpriteRenderer::~SpriteRenderer() {
    ComponentList<SpriteRenderer>::Remove(this);
}

// A set size counts only if both sides are positive; otherwise 200 pixels at 100 per unit give 2.
Vector2 SpriteRenderer::size() const {
    if (_size.x > 0 && _size.y > 0)
        return _size;
    if (!_sprite)
        return {1, 1};
    return {_sprite->rect().width / _sprite->pixelsPerUnit(),
            _sprite->rect().height / _sprite->pixelsPerUnit()};
}

}  // namespace engine
