// Pointer events reach the topmost raycast target, bubble to the nearest handler, and never pass an
// opaque panel; several pointers act independently.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTest.h"

namespace engine::test {
namespace {

// Sends pointer events at known screen points and checks which handlers hear them, and in what
// order. Recorder components append one string per callback to this shared list, and the tests
// compare the list with the expected sequence. The fixture builds a canvas with a recording button
// at the screen's centre and a label over it, and empties the list, which would otherwise carry
// entries from one test into the next. Events go in directly through Dispatch or are queued
// through Inject until a frame runs.
std::vector<std::string> calls;

class Recorder : public Behaviour,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler,
                 public IBeginDragHandler,
                 public IDragHandler,
                 public IEndDragHandler {
public:
    // Builds entries of the form object:event:pointer, such as "Button:down:0", so a single
    // comparison checks the receiver, the order and the finger.
    void Record(const char* what, const PointerEventData& e) {
        calls.push_back(name() + ":" + what + ":" + std::to_string(e.pointerId));
    }
    void OnPointerDown(PointerEventData& e) override { Record("down", e); }
    void OnPointerUp(PointerEventData& e) override { Record("up", e); }
    void OnPointerClick(PointerEventData& e) override { Record("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Record("begin", e); }
    void OnDrag(PointerEventData& e) override { Record("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Record("end", e); }
};

// The event's fields are filled in the order id, phase, position, which is not the order of this
// helper's parameters.
PointerEvent Ev(PointerEvent::Phase phase, Vector2 p, int id = 0) {
    return {id, phase, p};
}
// Press and release go in as one batch at the same point, with no frame between them.
void Tap(Vector2 p, int id = 0) {
    UiEventSystem::Dispatch({Ev(PointerEvent::Phase::Down, p, id), Ev(PointerEvent::Phase::Up, p, id)});
}

class PointerRouting : public UiTest {
protected:
    // The base set-up runs first, because it gives the scene and the 1920x1080 screen that the
    // positions below are worked out for.
    void SetUp() override {
        UiTest::SetUp();
        calls.clear();
        canvas = MakeCanvas();
        // A button at the centre of the screen, 200 x 100, with a label child.
        button = MakeImage(canvas, "Button", {0, 0}, {200, 100});
        button->AddComponent<Recorder>();
        // Stretched over the whole button, the label is what a pointer at the centre meets first.
        // It has no handler of its own, so the button hears the events only if they bubble up.
        label = MakeRect(button, "Label", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
        label->AddComponent<Text>()->SetText("PLAY");
    }
    GameObject* canvas = nullptr;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    // Half of 1920x1080, which is also the middle of the button; the button covers x 860 to 1060
    // and y 490 to 590.
    const Vector2 centre{960, 540};
};

TEST_F(PointerRouting, TapOnAChildLabelClicksTheButtonAbove) {
    Tap(centre);
    EXPECT_EQ(calls, (std::vector<std::string>{"Button:down:0", "Button:up:0", "Button:click:0"}));
}

TEST_F(PointerRouting, MissingTheTargetDeliversNothing) {
    Tap({100, 100});
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerRouting, AnOpaquePanelOnTopStopsThePointer) {
    // Made after the button under the same canvas, the panel is drawn over it and covers the full
    // screen. It has no handler, so a tap that stops here leaves the list empty.
    GameObject* panel = MakeImage(canvas, "Panel", {0, 0}, {1920, 1080});
    Tap(centre);
    EXPECT_TRUE(calls.empty());
    // The same panel lets pointers through when it is not a raycast target...
    panel->GetComponent<Image>()->SetRaycastTarget(false);
    Tap(centre);
    // Three entries make one complete tap: down, up and click.
    EXPECT_EQ(calls.size(), 3u);
    calls.clear();
    // ...or when a canvas group above it does not block raycasts; a fully transparent image still blocks.
    panel->GetComponent<Image>()->SetRaycastTarget(true);
    panel->GetComponent<Image>()->SetAlpha(0);
    Tap(centre);
    EXPECT_TRUE(calls.empty());
    panel->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Tap(centre);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PointerRouting, HigherSortingOrderCanvasIsOnTopWhateverTheCreationOrder) {
    // This canvas is created after the fixture's but has the lower order, -1 against 0, so
    // creation order and sorting order disagree.
    GameObject* under = MakeCanvas("Under", -1);
    GameObject* cover = MakeImage(under, "Cover", {0, 0}, {1920, 1080});
    cover->AddComponent<Recorder>();
    Tap(centre);
    // Only the first entry is compared, since it already names the object that took the press.
    EXPECT_EQ(calls.front(), "Button:down:0");
    calls.clear();
    under->GetComponent<Canvas>()->SetSortingOrder(5);
    Tap(centre);
    EXPECT_EQ(calls.front(), "Cover:down:0");
}

TEST_F(PointerRouting, InactiveOrDisabledElementsAreNotTargets) {
    // The label must stop taking rays first. Otherwise it would catch the tap and pass it up to
    // the button even with the button's image disabled.
    label->GetComponent<Text>()->SetRaycastTarget(false);
    button->GetComponent<Image>()->SetEnabled(false);
    Tap(centre);
    EXPECT_TRUE(calls.empty());
    button->GetComponent<Image>()->SetEnabled(true);
    button->SetActive(false);
    Tap(centre);
    EXPECT_TRUE(calls.empty());
}

TEST_F(PointerRouting, ReleaseElsewhereSendsUpButNoClick) {
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Down, centre));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Up, {10, 10}));
    // The release at (10, 10) is off the button, yet the up goes to the object that took the
    // press. A click also needs the release to be over that object.
    EXPECT_EQ(calls, (std::vector<std::string>{"Button:down:0", "Button:up:0"}));
}

TEST_F(PointerRouting, TwoFingersAreTrackedSeparately) {
    // An offset of -600 puts the centre at x 360 and the span at 210 to 510, clear of the button's
    // left edge at 860.
    GameObject* fire = MakeImage(canvas, "Fire", {-600, 0}, {300, 300});
    fire->AddComponent<Recorder>();
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Down, {360, 540}, 1));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Down, centre, 2));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Up, centre, 2));
    // Pointer 2 has been pressed and released by now, and this must not have ended the press of
    // pointer 1.
    EXPECT_TRUE(UiEventSystem::IsPointerDown(1));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Up, {360, 540}, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"Fire:down:1", "Button:down:2", "Button:up:2",
                                               "Button:click:2", "Fire:up:1", "Fire:click:1"}));
}

TEST_F(PointerRouting, DragStartsPastTheThresholdAndEndsAtRelease) {
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Down, centre));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Move, centre + Vector2{3, 0}));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Move, centre + Vector2{30, 0}));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Move, centre + Vector2{60, 0}));
    UiEventSystem::Dispatch(Ev(PointerEvent::Phase::Up, centre + Vector2{60, 0}));
    // The 3 pixel move leaves no entry, the move to 30 gives begin and drag together, and the move
    // to 60 gives a second drag. The release at x 1020 is still inside the button, which ends at
    // 1060, so a click follows the end of the drag.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"Button:down:0", "Button:begin:0", "Button:drag:0", "Button:drag:0",
                                        "Button:up:0", "Button:end:0", "Button:click:0"}));
}

TEST_F(PointerRouting, ButtonClicksOnlyWhileInteractable) {
    GameObject* go = MakeImage(canvas, "Go", {500, 0}, {100, 100});
    auto* b = go->AddComponent<Button>();
    int clicks = 0;
    b->onClick += [&] { ++clicks; };
    Tap({1460, 540});
    EXPECT_EQ(clicks, 1);
    // The group sits on the canvas, an ancestor of the button, so this checks that the flag
    // reaches down the hierarchy.
    canvas->AddComponent<CanvasGroup>()->SetInteractable(false);
    Tap({1460, 540});
    EXPECT_EQ(clicks, 1);
    // The group is switched back on so that the last tap is refused by the button's own flag
    // alone.
    canvas->GetComponent<CanvasGroup>()->SetInteractable(true);
    b->SetInteractable(false);
    Tap({1460, 540});
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerRouting, InjectedEventsArriveInTheNextInputPhase) {
    Vector2 c;
    ASSERT_TRUE(UiEventSystem::ScreenCenterOf(label, c));
    EXPECT_NEAR(c.x, 960, 0.01f);
    EXPECT_NEAR(c.y, 540, 0.01f);
    UiEventSystem::Inject(Ev(PointerEvent::Phase::Down, c));
    UiEventSystem::Inject(Ev(PointerEvent::Phase::Up, c));
    // Inject only queues the events; nothing is delivered until a frame runs.
    EXPECT_TRUE(calls.empty());
    Frames(1);
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PointerRouting, ReachabilityFollowsWhatAFingerWouldTouch) {
    EXPECT_TRUE(UiEventSystem::IsReachable(button));
    // Both count as reachable: the label is on top, and a touch on it bubbles to the button.
    EXPECT_TRUE(UiEventSystem::IsReachable(label));
    GameObject* popup = MakeImage(canvas, "Popup", {0, 0}, {800, 600});
    EXPECT_FALSE(UiEventSystem::IsReachable(button));
    EXPECT_TRUE(UiEventSystem::IsReachable(popup));
    popup->SetActive(false);
    EXPECT_TRUE(UiEventSystem::IsReachable(button));
    Vector2 c;
    // An inactive element has no screen centre, and neither has an object without a RectTransform,
    // as the check on the loose object shows.
    EXPECT_FALSE(UiEventSystem::ScreenCenterOf(popup, c));
    GameObject* loose = GameObject::Create("NotInterface");
    EXPECT_FALSE(UiEventSystem::ScreenCenterOf(loose, c));
}

TEST_F(PointerRouting, HandlerDestroyingItsObjectMidTapIsSafe) {
    class SelfDestruct : public Behaviour, public IPointerDownHandler {
    public:
        void OnPointerDown(PointerEventData&) override { DestroyImmediate(gameObject()); }
    };
    GameObject* bomb = MakeImage(canvas, "Bomb", {-300, 0}, {100, 100});
    bomb->AddComponent<SelfDestruct>();
    // The recorder is added after SelfDestruct on the same object, so it would be next to hear the
    // press. The empty list shows that after the object is destroyed neither the rest of the down
    // nor the following up and click is delivered to it.
    bomb->AddComponent<Recorder>();
    Tap({660, 540});
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace engine::test
