/*
 * Fills in SDL events by hand and passes them to Input::HandleEvent, so a test needs no real
 * window or event queue. A builder starts from a zeroed event and sets just the fields it is given
 * or can derive. The fixture resets the shared Input state around each test; the test then sends
 * events, runs a frame and reads Input.
 */
#pragma once
// SDL events as a window would deliver them, and a fixture with the input service installed on a
// 800 x 600 window whose drawable is 1600 x 1200 pixels (a high-DPI screen).
#include <SDL.h>

#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

// A type other than SDL_MOUSEBUTTONDOWN gives the released state. Passing SDL_TOUCH_MOUSEID as
// which makes the event look like one SDL derived from a touch.
inline SDL_Event MouseButtonEvent(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT,
                                  Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

inline SDL_Event MouseMotion(int x, int y, int xrel = 0, int yrel = 0, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.xrel = xrel;
    e.motion.yrel = yrel;
    return e;
}

inline SDL_Event MouseWheel(float x, float y, bool flipped = false) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseX = x;
    e.wheel.preciseY = y;
    // The cast cuts toward zero: a scroll of 0.5 is 0 here and survives in preciseX and preciseY
    // alone.
    e.wheel.x = static_cast<Sint32>(x);
    e.wheel.y = static_cast<Sint32>(y);
    e.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    return e;
}

inline SDL_Event FingerEvent(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

inline SDL_Event KeyEvent(Uint32 type, SDL_Scancode code, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    return e;
}

inline SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class InputTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
        // Two drawable pixels per window unit on both axes; expected positions rest on this
        // factor.
        Input::SetScreenSize({800, 600}, {1600, 1200});
    }
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }
    static void Send(const SDL_Event& e) { Input::HandleEvent(e); }
};

}  // namespace engine::test
