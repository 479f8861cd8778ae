/*
 * Feeds synthetic SDL events to input actions and checks which phases they raise, in what order
 * and with what values. A test binds and enables an action, attaches a Recorder to its three
 * events, sends one frame's input through Frame, then compares and empties the log with Take.
 * Phases that depend on input appear only once a frame has run, while Disable cancels a held
 * action at once.
 */
#include "engine/input/InputAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/engine/input/InputEvents.h"

namespace engine {
namespace {

using test::KeyEvent;
using Log = std::vector<std::string>;

// Records "phase" or "phase x,y" (when the value is 2D) for every phase an action raises.
class Recorder {
public:
    // The handlers keep this and are not removed, so a Recorder must stay at its address for as
    // long as the action can raise phases.
    explicit Recorder(InputAction& action) {
        action.started += [this](const InputActionContext& c) { Add("started", c); };
        action.performed += [this](const InputActionContext& c) { Add("performed", c); };
        action.canceled += [this](const InputActionContext& c) { Add("canceled", c); };
    }
    // Emptying the log on reading makes a comparison cover only the phases raised since the
    // previous Take.
    Log Take() { return std::exchange(_log, {}); }

private:
    void Add(const char* phase, const InputActionContext& c) {
        std::string entry = phase;
        if (c.isVector) {
            char buffer[48];
            std::snprintf(buffer, sizeof buffer, " %.2f,%.2f", c.value.x, c.value.y);
            entry += buffer;
        }
        _log.push_back(entry);
    }
    Log _log;
};

class InputActionTest : public test::InputTest {
protected:
    // All events go in before the single frame runs, so a press and release passed together fall
    // within the same frame.
    static void Frame(std::initializer_list<SDL_Event> events) {
        for (const SDL_Event& e : events) Send(e);
        Frames(1);
    }
};

TEST_F(InputActionTest, ButtonStartsAndPerformsOnPressAndCancelsWhenEveryBindingIsUp) {
    InputAction fire("fire");
    fire.Bind(Key::F).Bind(MouseButton::Left);
    fire.Enable();
    Recorder log(fire);

    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed"}));
    EXPECT_TRUE(fire.IsPressed());
    Frame({test::MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 10, 10)});
    Frame({KeyEvent(SDL_KEYUP, SDL_SCANCODE_F)});
    EXPECT_EQ(log.Take(), Log{});  // the mouse still holds it
    Frame({test::MouseButtonEvent(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_EQ(log.Take(), (Log{"canceled"}));
    // A tap shorter than a frame is not lost: it still yields all three phases.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_F), KeyEvent(SDL_KEYUP, SDL_SCANCODE_F)});
    EXPECT_EQ(log.Take(), (Log{"started", "performed", "canceled"}));
}

TEST_F(InputActionTest, ValuePerformsOnEveryChangeAndCancelsAtZero) {
    InputAction move("move", InputAction::Type::Value);
    move.BindKeys(Key::W, Key::S, Key::A, Key::D);
    move.Enable();
    Recorder log(move);

    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W)});
    // W is still held and the value is unchanged, so this frame adds nothing to the log.
    Frame({});
    // W and D together give (1, 1), scaled to unit length: 1/√2 is about 0.71 on either axis.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_D)});
    Frame({KeyEvent(SDL_KEYUP, SDL_SCANCODE_W), KeyEvent(SDL_KEYUP, SDL_SCANCODE_D)});
    EXPECT_EQ(log.Take(),
              (Log{"started 0.00,1.00", "performed 0.00,1.00", "performed 0.71,0.71", "canceled"}));
    EXPECT_EQ(move.ReadValue(), Vector2{});

    InputAction look("look", InputAction::Type::Value);
    look.BindMouseDelta(0.5f);
    look.Enable();
    Recorder lookLog(look);
    // The sensitivity of 0.5 turns (8, 4) into (4, 2).
    Frame({test::MouseMotion(100, 100, 4, -2)});  // 8, 4 drawable pixels, y up
    // Motion does not carry over: without a new event the delta is zero, which cancels the action.
    Frame({});
    EXPECT_EQ(lookLog.Take(), (Log{"started 4.00,2.00", "performed 4.00,2.00", "canceled"}));
}

TEST_F(InputActionTest, ButtonCarriesA2DValueOnlyFromA2DBinding) {
    InputAction next("next weapon");
    next.Bind(Key::Q).BindMouseWheel();
    next.Enable();
    Recorder log(next);
    Frame({test::MouseWheel(0, -1)});  // one wheel step lasts one frame
    Frame({});
    // The key has no direction, so its entries carry no numbers although the same action also has
    // a 2D binding.
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_Q)});
    EXPECT_EQ(log.Take(),
              (Log{"started 0.00,-1.00", "performed 0.00,-1.00", "canceled", "started", "performed"}));
}

TEST_F(InputActionTest, DisabledActionsAreSilentAndDisablingCancelsAHold) {
    auto jump = std::make_unique<InputAction>("jump");
    jump->Bind(Key::Space);
    Recorder log(*jump);
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    EXPECT_EQ(log.Take(), Log{});  // not enabled yet

    jump->Enable();
    // Space has been down since before Enable; a frame without new events is enough for the action
    // to pick up the held key.
    Frame({});
    EXPECT_EQ(log.Take(), (Log{"started", "performed"}));
    jump->Disable();
    EXPECT_EQ(log.Take(), (Log{"canceled"}));

    // Disabling from inside a callback, then destroying: later frames reach neither.
    jump->Enable();
    // A second action on the same key shows that the frame still serves the others after jump
    // disables itself in its callback.
    InputAction other("other");
    other.Bind(Key::Space);
    other.Enable();
    jump->started += [&jump](const InputActionContext&) { jump->Disable(); };
    Frame({KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)});
    Frame({KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_SPACE)});
    EXPECT_FALSE(jump->enabled());
    EXPECT_TRUE(other.IsPressed());
    // Destroyed while Space is held; the next frame must run without touching it and still bring
    // the release to other.
    jump.reset();
    Frame({KeyEvent(SDL_KEYUP, SDL_SCANCODE_SPACE)});
    EXPECT_FALSE(other.IsPressed());
}

}  // namespace
}  // namespace engine
