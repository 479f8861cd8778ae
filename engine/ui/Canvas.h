#pragma once
// The root of an interface tree. A screen canvas covers the screen and scales its units from a
// reference resolution (1920 x 1080 by default): scale = w/rw and h/rh blended in log space by
// `matchWidthOrHeight` (0 width, 1 height). Its transform is placed so that world positions inside
// it are screen pixels. A world-space canvas is a rectangle placed and scaled by its own transform
// (labels over enemies). A canvas under another canvas is only a container of the outer one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class RectTransform;

class Canvas final : public Component {
public:
    Canvas();
    ~Canvas() override;

    RenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(RenderMode mode) { _renderMode = mode; }
    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(Vector2 r) { _reference = r; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = Mathf::Clamp01(m); }
    // Higher draws on top and receives pointers first.
    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }
    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }

    bool isRootCanvas() const;
    bool isActiveAndEnabled() const;
    // Screen units per canvas unit (1 for world-space canvases).
    float scaleFactor() const;
    static float ScaleFor(Vector2 screen, Vector2 reference, float match);

    // The canvas's rectangle (adding one when missing), fitted to the screen for screen canvases,
    // then the layout of every element below it when anything it depends on changed since the last
    // pass (the canvas's rectangle, elements or canvases added, a parent changed).
    RectTransform* UpdateLayout();
    // Only the fitting of a root screen canvas: its transform and the size of its rectangle.
    void FitToScreen(RectTransform& rect);

    // Active, enabled root canvases, by sorting order (then creation).
    static void GetRootCanvases(std::vector<Canvas*>& out);

private:
    RenderMode _renderMode = RenderMode::ScreenSpaceOverlay;
    Vector2 _reference{1920, 1080};
    float _match = 0.5f;
    int _sortingOrder = 0;
    bool _enabled = true;
    // What the last layout pass saw.
    Rect _laidOutRect;
    unsigned long long _laidOutChanges = 0, _laidOutParents = 0;
    bool _laidOut = false;
};

}  // namespace engine
