#pragma once
// Base of drawn interface elements (images, texts). Geometry is built in the element's local space
// (relative to its pivot) and kept until something it depends on changes: a property (setters mark
// it dirty), the rectangle's size, or the font atlas. The renderer caches the world-space copy per
// transform change, so an unchanged screen draws without rebuilding or allocating.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/QuadVertex.h"

namespace engine {

class RectTransform;
class Texture;

class Graphic : public Component {
public:
    ~Graphic() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }
    bool isActiveAndEnabled() const;
    const Color& color() const { return _color; }
    void SetColor(const Color& c);
    // Opacity shorthand (the colour's alpha).
    void SetAlpha(float a) { SetColor({_color.r, _color.g, _color.b, a}); }
    bool raycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool v) { _raycastTarget = v; }

    RectTransform* rectTransform() const;
    virtual Texture* mainTexture() const = 0;

    // Local-space quads (4 vertices each), rebuilt when dirty.
    const std::vector<QuadVertex>& Geometry();
    void SetVerticesDirty() { _dirty = true; }
    // Counter bumped on every rebuild (world caches compare it).
    unsigned geometryVersion() const { return _geometryVersion; }

    // Renderer side: the world-space quads for this frame's transform and opacity.
    const std::vector<QuadVertex>& WorldGeometry(float alpha);

    // Whether a screen point (in this element's world space, z ignored) falls in its rectangle.
    bool ContainsScreenPoint(Vector2 point) const;

protected:
    Graphic();
    virtual void Populate(const Rect& rect, std::vector<QuadVertex>& out) = 0;
    // Extra state that invalidates the geometry besides the rectangle (font atlas changes).
    virtual unsigned ExternalVersion() const { return 0; }
    static void PushQuad(std::vector<QuadVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1,
                         Color32 c);

private:
    bool _enabled = true;
    bool _raycastTarget = true;
    Color _color = Color::white();
    bool _dirty = true;
    Rect _builtRect;
    unsigned _builtExternal = 0;
    unsigned _geometryVersion = 0;
    std::vector<QuadVertex> _local;
    std::vector<QuadVertex> _world;
    unsigned _worldTransformVersion = 0;
    unsigned _worldGeometryVersion = ~0u;
    float _worldAlpha = -1;
};

}  // namespace engine
