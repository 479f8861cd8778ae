/*
 * Checks how raw SDL events become the pointer events, key edges and mouse state that Input shows
 * for one frame. A test sends its events, runs Frames(1) so that the input phase takes them in,
 * and then reads Input. Pointer events are compared as short strings, so a mismatch prints id,
 * phase and position together. Two tests also add a Behaviour that records what Input shows during
 * Update, as game code would see it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/engine/input/InputEvents.h"

namespace engine {
namespace {

using test::FingerEvent;
using test::KeyEvent;
using test::MouseButtonEvent;
using test::MouseMotion;
using test::MouseWheel;
using test::WindowEvent;
using Events = std::vector<std::string>;

// The %g format drops trailing zeros, so 200.0f prints as 200 and the expected strings stay short.
// A phase that is neither Down nor Move prints as Up.
std::string Describe(const PointerEvent& e) {
    const char* phase = e.phase == PointerEvent::Phase::Down   ? "Down"
                        : e.phase == PointerEvent::Phase::Move ? "Move"
                                                               : "Up";
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%d %s %g,%g", e.pointerId, phase, e.position.x, e.position.y);
    return buffer;
}

Events Delivered() {
    Events out;
    for (const PointerEvent& e : Input::PointerEvents()) out.push_back(Describe(e));
    return out;
}

class InputTest : public test::InputTest {};

TEST_F(InputTest, MouseIsPointerZeroInDrawablePixelsWithYUp) {
    Send(MouseMotion(10, 10));  // no button held: no pointer
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 100, 50));
    // Window (400, 300) doubles to (800, 600), and the flip gives y = 1200 - 600 = 600. The press
    // at (100, 50) becomes (200, 1200 - 100) = (200, 1100) in the same way.
    Send(MouseMotion(400, 300, 300, 250));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 800, 600));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));  // only the left button touches
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 1, 1, SDL_BUTTON_LEFT,
                          SDL_TOUCH_MOUSEID));    // SDL's copy of a finger
    EXPECT_TRUE(Input::PointerEvents().empty());  // nothing before the frame's input phase
    Frames(1);
    EXPECT_EQ(Delivered(), (Events{"0 Down 200,1100", "0 Move 800,600", "0 Up 1600,0"}));
    // The last real mouse event is the right press at (5, 5), hence (10, 1200 - 10). The touch
    // copy at (1, 1) came later and would have given (2, 1198).
    EXPECT_EQ(Input::mousePosition(), (Vector2{10, 1190}));
    // The mouse is a device of its own, though its left button touches the interface.
    EXPECT_EQ(Input::activeDevice(), InputDevice::Mouse);
}

TEST_F(InputTest, FingersTakeTheLowestFreeIdFromOneAndScaleToTheDrawable) {
    // SDL finger positions are fractions with y down: x = 0.25 * 1600 = 400 and y = (1 - 0.75) *
    // 1200 = 300.
    Send(FingerEvent(SDL_FINGERDOWN, 9001, 0.25f, 0.75f));
    Send(FingerEvent(SDL_FINGERDOWN, 42, 0.5f, 0.5f));
    Send(FingerEvent(SDL_FINGERMOTION, 9001, 0.3f, 0.7f));
    Send(FingerEvent(SDL_FINGERUP, 9001, 0.3f, 0.7f));
    Send(FingerEvent(SDL_FINGERDOWN, 77, 1.0f, 0.0f));                    // reuses the freed id 1
    Send(FingerEvent(SDL_FINGERMOTION, 5, 0.1f, 0.1f));                   // never went down
    Send(FingerEvent(SDL_FINGERDOWN, 3, 0.1f, 0.1f, SDL_MOUSE_TOUCHID));  // SDL's copy of the mouse
    Frames(1);
    EXPECT_EQ(Delivered(), (Events{"1 Down 400,300", "2 Down 800,600", "1 Move 480,360", "1 Up 480,360",
                                   "1 Down 1600,1200"}));
    // Finger 42 keeps id 2 from the earlier frame although id 1 was freed and taken again
    // meanwhile.
    Send(FingerEvent(SDL_FINGERUP, 42, 0.5f, 0.5f));
    Frames(1);
    EXPECT_EQ(Delivered(), (Events{"2 Up 800,600"}));
}

TEST_F(InputTest, InjectedPointersArriveOnceInOrderWithSdlEvents) {
    struct Watcher : Behaviour {
        std::vector<size_t> seen;
        void Update() override { seen.push_back(Input::PointerEvents().size()); }
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();
    // Window (0, 600) is the bottom left corner, so it arrives as (0, 0). The injected position is
    // already in drawable pixels with y up and passes through unchanged.
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 0, 600));
    Input::InjectPointer({5, PointerEvent::Phase::Down, {10, 20}});
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 0, 600));
    Frames(1);
    EXPECT_EQ(Delivered(), (Events{"0 Down 0,0", "5 Down 10,20", "0 Up 0,0"}));
    Frames(1);
    EXPECT_EQ(Delivered(), Events{});
    EXPECT_EQ(watcher->seen, (std::vector<size_t>{3, 0}));  // behaviours see the events of their frame
}

TEST_F(InputTest, KeyEdgesLastOneFrameAndRepeatsAreNotEdges) {
    // One frame of the script: the events sent before it, and what W must report after it. The
    // steps build on each other, so their order matters.
    struct Step {
        std::vector<SDL_Event> events;
        bool held, down, up;
    };
    const std::vector<Step> steps = {
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)}, true, true, false},
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W, true)}, true, false, false},
        {{}, true, false, false},
        {{KeyEvent(SDL_KEYUP, SDL_SCANCODE_W)}, false, false, true},
        {{}, false, false, false},
        {{KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W), KeyEvent(SDL_KEYUP, SDL_SCANCODE_W)}, false, true, true},
        {{KeyEvent(SDL_KEYUP, SDL_SCANCODE_W)}, false, false, false},  // a release without a press
    };
    struct Watcher : Behaviour {
        std::vector<bool> downs;
        void Update() override { downs.push_back(Input::GetKeyDown(Key::W)); }
    };
    auto* watcher = GameObject::Create("watcher")->AddComponent<Watcher>();
    // The sixth step presses and releases W within one frame: it is not held afterwards, yet both
    // edges are reported, so a quick tap is not lost.
    for (size_t i = 0; i < steps.size(); ++i) {
        for (const SDL_Event& e : steps[i].events) Send(e);
        Frames(1);
        SCOPED_TRACE("frame " + std::to_string(i + 1));
        EXPECT_EQ(Input::GetKey(Key::W), steps[i].held);
        // Asked by SDL scancode here and by Key in the other checks; both must name the same key.
        EXPECT_EQ(Input::GetKeyDown(SDL_SCANCODE_W), steps[i].down);
        EXPECT_EQ(Input::GetKeyUp(Key::W), steps[i].up);
        // Update ran inside Frames(1), so the newest entry belongs to this frame and must show the
        // same edge.
        EXPECT_EQ(watcher->downs.back(), steps[i].down);
        EXPECT_FALSE(Input::GetKey(Key::S));
    }
    EXPECT_EQ(Input::activeDevice(), InputDevice::Keyboard);
}

TEST_F(InputTest, MouseMotionWheelAndButtonsAreThisFramesOnly) {
    Send(MouseMotion(100, 100, 10, 5));
    // Relative motion adds up over the frame: 10 + 10 = 20 doubles to 40, and 5 + 5 = 10 becomes
    // -20.
    Send(MouseMotion(110, 105, 10, 5));
    Send(MouseWheel(0, 1));
    Send(MouseWheel(0.5f, 0.5f));
    // A flipped wheel counts with its sign turned, so y is 1 + 0.5 - 2 = -0.5. Summing the integer
    // fields would give 1 + 0 - 2 = -1, so the expected value also shows that the precise fields
    // are read.
    Send(MouseWheel(0, 2, true));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 110, 105, SDL_BUTTON_RIGHT));
    Frames(1);
    EXPECT_EQ(Input::mouseDelta(), (Vector2{40, -20}));  // doubled by the drawable scale, y up
    EXPECT_EQ(Input::mouseScrollDelta(), (Vector2{0.5f, -0.5f}));
    EXPECT_TRUE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButton(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Left));
    EXPECT_TRUE(Delivered().empty());
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 110, 105, SDL_BUTTON_RIGHT));
    Frames(1);
    EXPECT_EQ(Input::mouseDelta(), Vector2{});
    EXPECT_EQ(Input::mouseScrollDelta(), Vector2{});
    EXPECT_FALSE(Input::GetMouseButtonDown(MouseButton::Right));
    EXPECT_TRUE(Input::GetMouseButtonUp(MouseButton::Right));
    EXPECT_FALSE(Input::GetMouseButton(MouseButton::Right));
}

TEST_F(InputTest, FocusLossReleasesKeysMouseAndFingers) {
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 400, 300));
    Send(FingerEvent(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    Frames(1);
    // Losing focus ends each held pointer with an Up at its last position. Both were at the middle
    // of the window, which is (800, 600) in the drawable, and the mouse is reported before the
    // finger.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 400, 300));  // a late release after the reset adds nothing
    Frames(1);
    EXPECT_FALSE(Input::GetKey(Key::Space));
    // The forced release is an edge like a real one, so code waiting for GetKeyUp still gets it.
    EXPECT_TRUE(Input::GetKeyUp(Key::Space));
    EXPECT_EQ(Delivered(), (Events{"0 Up 800,600", "1 Up 800,600"}));
}

TEST_F(InputTest, HeadlessVibrationIsCountedAndHarmless) {
    Input::Vibrate(200);
    // A call without an argument counts the same as one with it, and the count rises even though
    // no controller is connected.
    Input::Vibrate();
    EXPECT_EQ(Input::vibrationRequests(), 2);
    EXPECT_EQ(Input::controllerCount(), 0);
}

}  // namespace
}  // namespace engine
