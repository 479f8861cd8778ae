#pragma once
// The rectangle of an interface element inside its parent's rectangle: anchors (fractions of the
// parent's rectangle), pivot (fraction of its own), anchored position (pivot relative to the anchor
// point) and size delta (size beyond the anchored span). It sits beside the object's Transform and
// keeps the Transform's local position equal to the pivot's position in the parent, so moving the
// Transform (tweens, SetPosition) and setting the anchored position are two views of one value, and
// the world position of an element of a screen canvas is its pivot in screen pixels.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class RectTransform final : public Component {
public:
    RectTransform() { LayoutChanged(); }

    Vector2 anchorMin() const { return _anchorMin; }
    void SetAnchorMin(Vector2 v);
    Vector2 anchorMax() const { return _anchorMax; }
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 pivot() const { return _pivot; }
    void SetPivot(Vector2 v);
    Vector2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 v);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors' span.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // Own rectangle relative to the pivot (x, y the lower-left corner), in the element's units.
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 corners[4]) const;
    Vector3 WorldCenter() const;

    // Layout: recomputes the local position from the parent's rectangle (descendants too when
    // `recursive`). Setters do this by themselves; canvases run it every frame for screen changes.
    void Apply(bool recursive);
    // The same with the parent's rectangle already known (the canvas walk passes it down).
    void ApplyIn(const Rect& parentRect);
    // The rectangle a child lays out in: this element's rect, or an empty one at the origin for an
    // object without a RectTransform.
    static Rect RectOf(const class GameObject* object);
    // Lays out every descendant of `object`, whose own rectangle is `objectRect`.
    static void ApplyChildren(class GameObject* object, const Rect& objectRect);
    // Counts changes that a canvas's layout pass must follow beyond its own rectangle: elements
    // and canvases added or removed. Setters lay out what they change by themselves.
    static unsigned long long layoutChangeCount() { return _layoutChangeCount; }
    static void LayoutChanged() { ++_layoutChangeCount; }

private:
    friend class Canvas;
    void Sync() const;
    Rect ParentRect() const;
    Rect ComputeRect(const Rect& parentRect) const;

    Vector2 _anchorMin{0.5f, 0.5f};
    Vector2 _anchorMax{0.5f, 0.5f};
    Vector2 _pivot{0.5f, 0.5f};
    Vector2 _sizeDelta{100, 100};
    mutable Vector2 _anchored;
    mutable Vector3 _written;
    mutable bool _hasWritten = false;
    static inline unsigned long long _layoutChangeCount = 0;
};

}  // namespace engine
