/*
 * Keeps two cached copies of an element's quads, local and world. WorldGeometry first calls
 * Geometry, which runs the subclass's Populate if the element is dirty or its rectangle or
 * external version changed, then transforms the result if that rebuild, the transform or the
 * opacity calls for it. Both return references to member vectors, whose contents change at the
 * next rebuild.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() {
    ComponentList<Graphic>::Add(this);
}
Graphic::~Graphic() {
    ComponentList<Graphic>::Remove(this);
}

bool Graphic::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

void Graphic::SetColor(const Color& c) {
    // Setting the same colour again must not force a rebuild.
    if (c == _color)
        return;
    _color = c;
    _dirty = true;
}

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

const std::vector<QuadVertex>& Graphic::Geometry() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    unsigned ext = ExternalVersion();
    if (_dirty || !(r == _builtRect) || ext != _builtExternal) {
        _local.clear();
        Populate(r, _local);
        _builtRect = r;
        _builtExternal = ext;
        _dirty = false;
        ++_geometryVersion;
    }
    return _local;
}

const std::vector<QuadVertex>& Graphic::WorldGeometry(float alpha) {
    const auto& local = Geometry();
    Transform* t = transform();
    unsigned tv = t->version();
    if (tv != _worldTransformVersion || _geometryVersion != _worldGeometryVersion || alpha != _worldAlpha) {
        const Matrix4x4& m = t->localToWorldMatrix();
        _world.resize(local.size());
        for (size_t i = 0; i < local.size(); ++i) {
            QuadVertex v = local[i];
            Vector3 p = m.MultiplyPoint({v.x, v.y, v.z});
            v.x = p.x, v.y = p.y, v.z = p.z;
            // Adding 0.5 rounds to nearest: 255 at opacity 0.5 gives 128. The local copy keeps its
            // own alpha, so opacities do not accumulate.
            if (alpha < 1.0f)
                v.color.a = static_cast<uint8_t>(v.color.a * Mathf::Clamp01(alpha) + 0.5f);
            _world[i] = v;
        }
        _worldTransformVersion = tv;
        _worldGeometryVersion = _geometryVersion;
        _worldAlpha = alpha;
    }
    return _world;
}

// Takes the point into local space instead of moving the rectangle, so rotation and scale are
// covered: at position (100, 100) and scale 2, the point (130, 100) becomes (15, 0).
bool Graphic::ContainsScreenPoint(Vector2 point) const {
    RectTransform* rt = rectTransform();
    if (!rt)
        return false;
    Vector3 local = transform()->localToWorldMatrix().Inverse().MultiplyPoint({point.x, point.y, 0});
    Rect r = rt->rect();
    return r.Contains({local.x, local.y});
}

// Corners go around the quad starting at p0, each paired with the matching UV corner.
void Graphic::PushQuad(std::vector<QuadVertex>& out, Vector2 p0, Vector2 p1, Vector2 uv0, Vector2 uv1,
                       Color32 c) {
    out.push_back({p0.x, p0.y, 0, uv0.x, uv0.y, c});
    out.push_back({p1.x, p0.y, 0, uv1.x, uv0.y, c});
    out.push_back({p1.x, p1.y, 0, uv1.x, uv1.y, c});
    out.push_back({p0.x, p1.y, 0, uv0.x, uv1.y, c});
}

}  // namespace engine
