#include <gtest/gtest.h>

#include <vector>

#include "tests/engine/input/InputEvents.h"

namespace engine {
namespace {

TEST(DeadZoneTest, RadialDeadZoneRescalesAndKeepsDirection) {
    struct Case {
        Vector2 raw, expected;
    };
    const Case cases[] = {
        {{0, 0}, {0, 0}},
        {{0.1f, 0}, {0, 0}},                     // resting drift
        {{0.125f, 0}, {0, 0}},                   // on the inner edge
        {{0.525f, 0}, {0.5f, 0}},                // halfway through the live band
        {{0, -0.925f}, {0, -1}},                 // outer edge reads full
        {{0.6f, 0.8f}, {0.6f, 0.8f}},            // full diagonal keeps its direction
        {{0.3f, 0.4f}, {0.28125f, 0.375f}},      // |0.5| -> 0.46875
        {{-0.08f, 0.08f}, {0, 0}},               // diagonal drift of 0.113
        {{0.12f, 0.12f}, {0.03952f, 0.03952f}},  // each axis inside, together 0.17: radial, not per axis
    };
    for (const Case& c : cases) {
        const Vector2 v = Input::ApplyDeadZone(c.raw, 0.125f, 0.925f);
        EXPECT_NEAR(v.x, c.expected.x, 1e-4f) << c.raw.x << "," << c.raw.y;
        EXPECT_NEAR(v.y, c.expected.y, 1e-4f) << c.raw.x << "," << c.raw.y;
    }
}

// A virtual SDL game controller: hot-plug, axes, buttons and rumble go through SDL's own
// controller layer exactly as a USB pad's would.
class ControllerTest : public test::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        if (!Input::EnableControllers())
            GTEST_SKIP() << "no SDL joystick support here";
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<ControllerTest*>(self)->rumbles.push_back(low | high);
            return 0;
        };
        device = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(device, 0) << SDL_GetError();
        Pump();
        ASSERT_EQ(Input::controllerCount(), 1);
        joystick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        ASSERT_NE(joystick, nullptr);
    }
    void TearDown() override {
        if (device >= 0)
            SDL_JoystickDetachVirtual(device);
        Input::DisableControllers();
        InputTest::TearDown();
    }
    // What the window does every frame: pump SDL, hand every event to Input, run the frame.
    static void Pump() {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) Input::HandleEvent(e);
        Frames(1);
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(joystick, axis, value);
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(joystick, button, down ? 1 : 0);
    }

    int device = -1;
    SDL_Joystick* joystick = nullptr;
    std::vector<int> rumbles;
};

TEST_F(ControllerTest, SticksPastTheDeadZoneMakeTheControllerTheLookDevice) {
    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 3000);  // 0.09: drift
    Pump();
    EXPECT_EQ(Input::rightStick(), Vector2{});
    EXPECT_NE(Input::activeDevice(), InputDevice::Controller);

    Axis(SDL_CONTROLLER_AXIS_RIGHTX, 17202);   // 0.525
    Axis(SDL_CONTROLLER_AXIS_RIGHTY, -32768);  // pushed up all the way
    Axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
    Pump();
    const Vector2 look = Input::rightStick();  // (0.525, 1) is past the outer edge: unit length
    EXPECT_NEAR(look.x, 0.46482f, 1e-4f);
    EXPECT_NEAR(look.y, 0.88540f, 1e-4f);  // up is positive
    EXPECT_FLOAT_EQ(Input::rightTrigger(), 1.0f);
    EXPECT_EQ(Input::leftStick(), Vector2{});
    EXPECT_EQ(Input::activeDevice(), InputDevice::Controller);
    EXPECT_EQ(Input::lookValue(), look);

    Input::InjectPointer({1, PointerEvent::Phase::Down, {10, 10}});
    Frames(1);
    EXPECT_EQ(Input::activeDevice(), InputDevice::Touch);
}

TEST_F(ControllerTest, ButtonsHaveFrameEdges) {
    Button(SDL_CONTROLLER_BUTTON_A, true);
    Pump();
    EXPECT_TRUE(Input::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South));
    Pump();
    EXPECT_FALSE(Input::GetGamepadButtonDown(GamepadButton::South));
    EXPECT_TRUE(Input::GetGamepadButton(GamepadButton::South));
    Button(SDL_CONTROLLER_BUTTON_A, false);
    Pump();
    EXPECT_TRUE(Input::GetGamepadButtonUp(GamepadButton::South));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::South));
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::East));
}

TEST_F(ControllerTest, VibrationRumblesAndUnplugGivesTheScreenBack) {
    Input::Vibrate(250);
    EXPECT_EQ(rumbles.size(), 1u);
    EXPECT_EQ(Input::vibrationRequests(), 1);

    Button(SDL_CONTROLLER_BUTTON_START, true);
    Pump();
    Input::SetTouchControlsEnabled(false);  // what the look control does when a controller takes over
    SDL_JoystickDetachVirtual(device);
    device = -1;
    Pump();
    EXPECT_EQ(Input::controllerCount(), 0);
    EXPECT_TRUE(Input::touchControlsEnabled());
    EXPECT_EQ(Input::activeDevice(), InputDevice::None);
    EXPECT_FALSE(Input::GetGamepadButton(GamepadButton::Start));
}

}  // namespace
}  // namespace engine
