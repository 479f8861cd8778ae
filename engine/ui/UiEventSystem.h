#pragma once
// Routes pointers to the interface. In the input phase of a frame with pointer events it lays out
// every canvas, then delivers them: injected ones (the automation driver's tap, press and
// release) first, then those of the pointer source (the input module). Each event goes to the
// topmost raycast target under the pointer — screen canvases by sorting order, later siblings over
// earlier — and from there up the parents to the first object with a handler of that kind, so an
// opaque panel stops pointers reaching what lies under it. Every pointer id (mouse 0, touches from
// 1) is tracked on its own, so several fingers act at once:
//   Down  OnPointerDown on the handler above the hit; remembers the up, click and drag handlers
//   Move  beyond 5 px from the press: OnBeginDrag once, then OnDrag
//   Up    OnPointerUp on the remembered up handler (wherever the pointer is now), OnEndDrag if
//         dragging, and OnPointerClick when the click handler above the object under the pointer
//         is the one remembered at the press
// Needs no renderer: headless games and tests route pointers the same way.
#include <functional>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/input/PointerEvent.h"

namespace engine {

class GameObject;

class UiEventSystem final : public FrameHooks {
public:
    void OnInput() override;

    // Delivers events at once (after laying out the canvases).
    static void Dispatch(const std::vector<PointerEvent>& events);
    static void Dispatch(const PointerEvent& event);
    // Queues an event for the next input phase.
    static void Inject(const PointerEvent& event);
    // Where the input phase reads this frame's pointer events from (the input module's list).
    static void SetPointerSource(std::function<const std::vector<PointerEvent>&()> source);

    static void UpdateLayout();
    // The topmost raycast target under a screen point, or null.
    static GameObject* RaycastTop(Vector2 screenPoint);
    // Centre of an interface object of a screen canvas in screen pixels; false when the object is
    // missing, inactive or not on an active screen canvas.
    static bool ScreenCenterOf(GameObject* object, Vector2& out);
    // Whether a finger at the object's centre would reach it: the topmost target there is the
    // object, one of its children, or a parent it passes the pointer on to.
    static bool IsReachable(GameObject* object);
    static bool IsPointerDown(int pointerId);
    // Forgets every pointer (scene changes, tests).
    static void Reset();

    static UiEventSystem& Instance();

private:
    UiEventSystem() = default;
    static void DispatchOne(const PointerEvent& event);
};

}  // namespace engine
