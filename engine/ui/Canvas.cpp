/*
 * Fits root screen canvases to the screen and lays out the elements under a canvas, skipping the
 * layout when nothing it depends on has changed. UpdateLayout fits first, because the layout works
 * from the fitted rectangle, then hands that rectangle to RectTransform::ApplyChildren. Canvases
 * register themselves on construction in a shared list, which GetRootCanvases filters and sorts.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Canvas::Canvas() {
    ComponentList<Canvas>::Add(this);
    RectTransform::LayoutChanged();
}

Canvas::~Canvas() {
    ComponentList<Canvas>::Remove(this);
    RectTransform::LayoutChanged();
}

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parentObject(); g; g = g->parentObject())
        if (g->GetComponent<Canvas>())
            return false;
    return true;
}

bool Canvas::isActiveAndEnabled() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

// Blending logarithms makes opposite ratios cancel: a screen half the reference width and twice
// its height has logs -1 and 1, so a match of 0.5 gives 2^0 = 1, where a plain average would give
// 1.25. Sizes of zero or less have no usable logarithm and give 1.
float Canvas::ScaleFor(Vector2 screen, Vector2 reference, float match) {
    if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0)
        return 1.0f;
    float lw = std::log2(screen.x / reference.x), lh = std::log2(screen.y / reference.y);
    return std::exp2(lw + (lh - lw) * match);
}

float Canvas::scaleFactor() const {
    if (_renderMode == RenderMode::WorldSpace)
        return 1.0f;
    return ScaleFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}, _reference,
                    _match);
}

void Canvas::FitToScreen(RectTransform& rt) {
    if (_renderMode != RenderMode::ScreenSpaceOverlay || !isRootCanvas())
        return;
    float s = scaleFactor();
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    Transform* t = transform();
    Vector3 pos{w * 0.5f, h * 0.5f, 0};
    if (!(t->position() == pos))
        t->SetPosition(pos);
    if (!(t->rotation() == Quaternion::identity()))
        t->SetRotation(Quaternion::identity());
    Vector3 scale{s, s, 1};
    if (!(t->localScale() == scale))
        t->SetLocalScale(scale);
    // At scale 2 a 3840 x 2160 screen gets a 1920 x 1080 rectangle.
    rt._sizeDelta = {w / s, h / s};
    rt._pivot = {0.5f, 0.5f};
}

RectTransform* Canvas::UpdateLayout() {
    auto* rt = GetComponent<RectTransform>();
    if (!rt)
        rt = gameObject()->AddComponent<RectTransform>();
    FitToScreen(*rt);
    Rect r = rt->rect();
    unsigned long long changes = RectTransform::layoutChangeCount(), parents = Transform::parentChangeCount();
    if (_laidOut && r == _laidOutRect && changes == _laidOutChanges && parents == _laidOutParents)
        return rt;
    RectTransform::ApplyChildren(gameObject(), r);
    _laidOut = true;
    _laidOutRect = r;
    // Read again after the pass, so changes counted while it ran do not cause another one.
    _laidOutChanges = RectTransform::layoutChangeCount();
    _laidOutParents = Transform::parentChangeCount();
    return rt;
}

void Canvas::GetRootCanvases(std::vector<Canvas*>& out) {
    out.clear();
    // The active test comes first because it also rejects a canvas without an object, which
    // isRootCanvas would dereference.
    for (Canvas* c : ComponentList<Canvas>::Items())
        if (c->isActiveAndEnabled() && c->isRootCanvas())
            out.push_back(c);
    std::sort(out.begin(), out.end(), [](Canvas* a, Canvas* b) {
        if (a->sortingOrder() != b->sortingOrder())
            return a->sortingOrder() < b->sortingOrder();
        return a->GetInstanceID() < b->GetInstanceID();
    });
}

}  // namespace engine
