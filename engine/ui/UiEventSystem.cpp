/*
 * Turns pointer events into handler calls, one event at a time, with all state in a single static
 * object behind static methods. A press resolves its handlers into a record for that pointer id;
 * later moves and the release use the record, and only the release tests for a hit again. Handlers
 * may change the scene or send further events, so targets are held as Ref and the code stops using
 * a record before it can be invalidated. Hit tests expect canvases to be laid out already: OnInput
 * and Dispatch do so first, while DispatchOne and RaycastTop leave it to their caller.
 */
#include "engine/ui/UiEventSystem.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

constexpr float DragThreshold = 5.0f;

// The four handlers are looked up separately at the press, so they may be different objects, and
// any of them may be null.
struct PointerState {
    int id = 0;
    Ref<GameObject> down, up, click, drag;
    Vector2 pressPosition, lastPosition;
    bool dragging = false;
};

// The canvases and elements lists are scratch space, refilled at each use and kept here for their
// capacity.
struct State {
    std::vector<PointerEvent> injected;
    std::function<const std::vector<PointerEvent>&()> source;
    std::vector<PointerState> pointers;
    std::vector<Canvas*> canvases;
    std::vector<UiElement> elements;
};

State& S() {
    static State s;
    return s;
}

// A component that isn't a Behaviour has no enabled flag, so it counts as usable whenever its
// object is active.
bool Usable(Component* c) {
    if (!c->gameObject() || !c->gameObject()->activeInHierarchy())
        return false;
    auto* b = dynamic_cast<Behaviour*>(c);
    return !b || b->enabled();
}

// The search starts at g itself. A disabled handler doesn't end it: the walk goes on to the
// parents.
template <class I>
GameObject* FindHandler(GameObject* g) {
    for (; g; g = g->parentObject())
        for (const auto& c : g->components())
            if (dynamic_cast<I*>(c.get()) && Usable(c.get()))
                return g;
    return nullptr;
}

// Calls every usable handler of this kind on the object. The targets are gathered first because a
// handler may add or remove components, which would upset a loop over the live list; each is
// checked again just before its call, so one handler can disable the next.
template <class I, class Fn>
void Deliver(GameObject* g, Fn&& fn) {
    if (!g || !g->activeInHierarchy())
        return;
    std::vector<Ref<Component>> targets;
    for (const auto& c : g->components())
        if (dynamic_cast<I*>(c.get()))
            targets.emplace_back(c.get());
    for (auto& t : targets)
        if (Component* c = t.Get(); c && Usable(c))
            fn(*dynamic_cast<I*>(c));
}

// The reference points into a vector: adding or erasing another pointer may invalidate it.
PointerState& StateFor(int id) {
    auto& list = S().pointers;
    for (auto& p : list)
        if (p.id == id)
            return p;
    list.push_back({});
    list.back().id = id;
    return list.back();
}

// Keeps the last canvas met on the way up, so nested canvases resolve to the outermost.
Canvas* RootCanvasOf(GameObject* g) {
    Canvas* found = nullptr;
    for (; g; g = g->parentObject())
        if (auto* c = g->GetComponent<Canvas>())
            found = c;
    return found;
}

}  // namespace

UiEventSystem& UiEventSystem::Instance() {
    static UiEventSystem instance;
    return instance;
}


void UiEventSystem::SetPointerSource(std::function<const std::vector<PointerEvent>&()> source) {
    S().source = std::move(source);
}

void UiEventSystem::Inject(const PointerEvent& event) {
    S().injected.push_back(event);
}

// Drops presses silently: no OnPointerUp or OnEndDrag is sent. The pointer source stays set.
void UiEventSystem::Reset() {
    S().pointers.clear();
    S().injected.clear();
}

void UiEventSystem::OnInput() {
    // The layout is for hit tests here; drawing lays out what it draws, so a frame without pointers
    // (every headless one) leaves it alone.
    const std::vector<PointerEvent>* events = S().source ? &S().source() : nullptr;
    if (S().injected.empty() && (!events || events->empty()))
        return;
    UpdateLayout();
    if (!S().injected.empty()) {
        // Swapped out before the loop, so an event injected by a handler waits for the next input
        // phase instead of growing the list being walked.
        std::vector<PointerEvent> queued;
        queued.swap(S().injected);
        for (const PointerEvent& e : queued) DispatchOne(e);
    }
    // Goes by index and reads the size each turn, so no iterator is left invalid if the list grows
    // while handlers run.
    if (events)
        for (size_t i = 0; i < events->size(); ++i) DispatchOne((*events)[i]);
}

void UiEventSystem::UpdateLayout() {
    auto& canvases = S().canvases;
    Canvas::GetRootCanvases(canvases);
    for (Canvas* c : canvases) c->UpdateLayout();
}

GameObject* UiEventSystem::RaycastTop(Vector2 p) {
    auto& canvases = S().canvases;
    Canvas::GetRootCanvases(canvases);
    // Both loops run backwards because the lists are in drawing order, last on top. An element
    // that doesn't take raycasts is passed over and the search continues beneath it.
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Canvas* c = *it;
        if (c->renderMode() != RenderMode::ScreenSpaceOverlay)
            continue;
        auto& elements = S().elements;
        elements.clear();
        UiTree::Collect(c->gameObject(), elements);
        for (auto e = elements.rbegin(); e != elements.rend(); ++e)
            if (e->blocksRaycasts && e->graphic->raycastTarget() && e->graphic->ContainsScreenPoint(p))
                return e->graphic->gameObject();
    }
    return nullptr;
}

void UiEventSystem::Dispatch(const std::vector<PointerEvent>& events) {
    UpdateLayout();
    for (const PointerEvent& e : events) DispatchOne(e);
}

void UiEventSystem::Dispatch(const PointerEvent& e) {
    UpdateLayout();
    DispatchOne(e);
}

void UiEventSystem::DispatchOne(const PointerEvent& e) {
    PointerState& st = StateFor(e.pointerId);
    PointerEventData data;
    data.pointerId = e.pointerId;
    data.position = e.position;
    switch (e.phase) {
        case PointerEvent::Phase::Down: {
            GameObject* hit = RaycastTop(e.position);
            st.down = FindHandler<IPointerDownHandler>(hit);
            st.up = FindHandler<IPointerUpHandler>(hit);
            st.click = FindHandler<IPointerClickHandler>(hit);
            st.drag = FindHandler<IDragHandler>(hit);
            st.pressPosition = st.lastPosition = e.position;
            st.dragging = false;
            data.pressPosition = e.position;
            data.pointerEnter = hit;
            // The object reported as pressed is the one handling the press or, without one, the
            // one that would take the click.
            data.pointerPress = st.down ? st.down.Get() : st.click.Get();
            Deliver<IPointerDownHandler>(st.down, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
            break;
        }
        case PointerEvent::Phase::Move: {
            data.pressPosition = st.pressPosition;
            data.delta = e.position - st.lastPosition;
            st.lastPosition = e.position;
            if (!st.drag)
                break;
            // Copied because a handler may dispatch another event and so change the list st lives
            // in; st isn't touched after the first callback.
            Ref<GameObject> drag = st.drag;
            data.pointerPress = drag;
            // Measured from the press, not the last move, so slow drags add up. From (100, 100), a
            // move to (103, 104) is exactly 5 away and starts nothing; (104, 104) does.
            bool begin = !st.dragging && Vector2::Distance(e.position, st.pressPosition) > DragThreshold;
            if (begin)
                st.dragging = true;
            if (!st.dragging)
                break;
            data.dragging = true;
            if (begin)
                Deliver<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            Deliver<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
            break;
        }
        case PointerEvent::Phase::Up: {
            data.pressPosition = st.pressPosition;
            data.delta = e.position - st.lastPosition;
            data.dragging = st.dragging;
            data.pointerPress = st.down ? st.down.Get() : st.click.Get();
            GameObject* hit = RaycastTop(e.position);
            data.pointerEnter = hit;
            // Copied out because the erase below destroys the record st refers to.
            Ref<GameObject> up = st.up, click = st.click, drag = st.drag;
            bool dragging = st.dragging;
            // Forget the pointer before calling out: a handler may start a new press.
            std::erase_if(S().pointers, [&](const PointerState& p) { return p.id == e.pointerId; });
            Deliver<IPointerUpHandler>(up, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
            if (dragging)
                Deliver<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
            // Compares handlers, not the objects hit: pressing a button's icon and releasing on
            // its label still clicks. A drag in between doesn't prevent it.
            if (click && FindHandler<IPointerClickHandler>(hit) == click.Get())
                Deliver<IPointerClickHandler>(click,
                                              [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
            break;
        }
    }
}

bool UiEventSystem::ScreenCenterOf(GameObject* object, Vector2& out) {
    if (!object || !object->activeInHierarchy())
        return false;
    auto* rt = object->GetComponent<RectTransform>();
    Canvas* canvas = RootCanvasOf(object);
    if (!rt || !canvas || !canvas->isActiveAndEnabled() ||
        canvas->renderMode() != RenderMode::ScreenSpaceOverlay)
        return false;
    // The centre is only current once the canvas is laid out. On an overlay canvas, world x and y
    // serve directly as screen pixels.
    canvas->UpdateLayout();
    Vector3 c = rt->WorldCenter();
    out = {c.x, c.y};
    return true;
}

bool UiEventSystem::IsReachable(GameObject* object) {
    Vector2 centre;
    if (!ScreenCenterOf(object, centre))
        return false;
    // Only the centre is tested, so an object whose middle is covered by something unrelated
    // counts as unreachable even if its edges are free.
    GameObject* hit = RaycastTop(centre);
    if (!hit)
        return false;
    return hit == object || hit->transform()->IsChildOf(object->transform()) ||
           object->transform()->IsChildOf(hit->transform());
}

bool UiEventSystem::IsPointerDown(int pointerId) {
    for (const auto& p : S().pointers)
        if (p.id == pointerId)
            return true;
    return false;
}

}  // namespace engine
