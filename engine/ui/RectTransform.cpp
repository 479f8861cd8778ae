/*
 * Works out each element's rectangle from its parent's and writes the resulting pivot position to
 * the Transform. Sizes are not cached: rect() climbs the parents on each call, while the layout
 * walk passes known rectangles down. The position lives both here and in the Transform, and
 * `_written` remembers the last value laid out so that Sync can tell an outside move from the
 * layout's own.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {
// A canvas nested in another is no layout root, so it is anchored in its parent like any element.
Canvas* LayoutRoot(const GameObject* g) {
    Canvas* c = g->GetComponent<Canvas>();
    return c && c->isRootCanvas() ? c : nullptr;
}
bool IsLayoutRoot(const GameObject* g) {
    return LayoutRoot(g) != nullptr;
}
}  // namespace

Rect RectTransform::RectOf(const GameObject* object) {
    if (!object)
        return {};
    if (const auto* rt = object->GetComponent<RectTransform>())
        return rt->rect();
    return {};
}

Rect RectTransform::ParentRect() const {
    GameObject* parent = gameObject()->parentObject();
    return parent ? RectOf(parent) : Rect{};
}

// The span between the anchors plus the size delta, placed so that the pivot is at the origin.
// With a parent 800 wide, anchors at 0.25 and 0.75 and a delta of -20, the width is 400 - 20 =
// 380, and a centred pivot puts x at -190. FitToScreen runs before `_sizeDelta` is read, so a size
// it sets counts at once.
Rect RectTransform::ComputeRect(const Rect& parentRect) const {
    Canvas* root = LayoutRoot(gameObject());
    // A screen canvas is always the screen's size, even before its first layout pass.
    if (root)
        root->FitToScreen(const_cast<RectTransform&>(*this));
    Vector2 size = _sizeDelta;
    if (!root && gameObject()->parentObject()) {
        size.x += parentRect.width * (_anchorMax.x - _anchorMin.x);
        size.y += parentRect.height * (_anchorMax.y - _anchorMin.y);
    }
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::rect() const {
    return ComputeRect(ParentRect());
}

// Takes a move made directly on the Transform into the anchored position: if layout wrote x = 10
// and a tween made it 25, the anchored x grows by 15. Setters and ApplyIn call it before they
// change anything, or the next layout would overwrite that move.
void RectTransform::Sync() const {
    const Vector3& local = transform()->localPosition();
    if (_hasWritten && (local.x != _written.x || local.y != _written.y)) {
        _anchored.x += local.x - _written.x;
        _anchored.y += local.y - _written.y;
        _written = local;
    }
}

Vector2 RectTransform::anchoredPosition() const {
    Sync();
    return _anchored;
}

void RectTransform::ApplyIn(const Rect& parentRect) {
    Sync();
    Transform* t = transform();
    if (IsLayoutRoot(gameObject()) || !gameObject()->parentObject())
        return;  // placed by its canvas or by hand
    Vector2 lo{parentRect.x + parentRect.width * _anchorMin.x,
               parentRect.y + parentRect.height * _anchorMin.y};
    Vector2 hi{parentRect.x + parentRect.width * _anchorMax.x,
               parentRect.y + parentRect.height * _anchorMax.y};
    // The anchor point is the pivot's fraction of the anchored span. If the span runs from -400 to
    // 0, a centred pivot refers to -200.
    Vector2 ref{lo.x + (hi.x - lo.x) * _pivot.x, lo.y + (hi.y - lo.y) * _pivot.y};
    const Vector3& local = t->localPosition();
    Vector3 want{ref.x + _anchored.x, ref.y + _anchored.y, local.z};
    if (!(want == local))
        t->SetLocalPosition(want);
    // Recorded even when the Transform already matched, so the next Sync does not mistake this
    // position for an outside move.
    _written = want;
    _hasWritten = true;
}

void RectTransform::ApplyChildren(GameObject* object, const Rect& objectRect) {
    for (const auto& child : object->children()) {
        if (auto* rt = child->GetComponent<RectTransform>()) {
            rt->ApplyIn(objectRect);
            ApplyChildren(child.get(), rt->ComputeRect(objectRect));
        } else {
            // A child without a RectTransform keeps its position, and its own children lay out in
            // an empty rectangle at its origin.
            ApplyChildren(child.get(), Rect{});
        }
    }
}

void RectTransform::Apply(bool recursive) {
    Rect parent = ParentRect();
    ApplyIn(parent);
    if (recursive)
        ApplyChildren(gameObject(), ComputeRect(parent));
}

void RectTransform::SetAnchorMin(Vector2 v) {
    Sync();
    _anchorMin = v;
    Apply(true);
}

void RectTransform::SetAnchorMax(Vector2 v) {
    Sync();
    _anchorMax = v;
    Apply(true);
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Sync();
    _anchorMin = min;
    _anchorMax = max;
    Apply(true);
}

void RectTransform::SetPivot(Vector2 v) {
    Sync();
    _pivot = v;
    Apply(true);
}

void RectTransform::SetSizeDelta(Vector2 v) {
    Sync();
    _sizeDelta = v;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 v) {
    Sync();
    _anchored = v;
    // Children depend on this element's size and pivot, not on where it sits, so they need no new
    // layout.
    Apply(false);
}

// Solves ComputeRect for the size delta: a width of 200 under a parent 800 wide with anchors at
// 0.25 and 0.75 needs 200 - 400 = -200.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect parent = ParentRect();
    Vector2 d = _sizeDelta;
    if (axis == 0) {
        d.x = size - parent.width * (_anchorMax.x - _anchorMin.x);
    } else {
        d.y = size - parent.height * (_anchorMax.y - _anchorMin.y);
    }
    SetSizeDelta(d);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    Rect r = rect();
    // The rectangle is relative to the pivot, which is the Transform's origin, so its corners go
    // through the matrix without an offset.
    const Matrix4x4& m = transform()->localToWorldMatrix();
    corners[0] = m.MultiplyPoint({r.x, r.y, 0});
    corners[1] = m.MultiplyPoint({r.x, r.y + r.height, 0});
    corners[2] = m.MultiplyPoint({r.x + r.width, r.y + r.height, 0});
    corners[3] = m.MultiplyPoint({r.x + r.width, r.y, 0});
}

Vector3 RectTransform::WorldCenter() const {
    Rect r = rect();
    return transform()->localToWorldMatrix().MultiplyPoint({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0});
}

}  // namespace engine
