#pragma once
// The input service: pointers (the mouse as pointer 0, fingers from 1), keyboard, mouse, game
// controllers, the look value and vibration.
//
// Input does not own the SDL event loop. Whoever pumps SDL events (the window) hands each one to
// HandleEvent; the service turns the queued events into this frame's state in OnInput, the first
// phase of the frame. Between two OnInput calls every query answers for the same frame, so a key
// pressed during frame N reads GetKeyDown in all of frame N's hooks and no longer in frame N + 1.
// Headless runs simply hand over no events; the driver and the bot inject pointers and look values.
// After the state is built, look sticks see the pointer events and enabled InputActions raise
// their phases, all before any behaviour's hook of the frame. It is the first service of the loop's
// list (engine/loop/EngineServices.cpp), so every later service's OnInput reads this frame's state.
#include <memory>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Math.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/InputDevice.h"
#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"
#include "engine/input/PointerEvent.h"

union SDL_Event;

namespace engine {

class InputAction;
class LookStick;

class Input final : public FrameHooks {
public:
    static Input& Instance();
    // Back to a fresh state: no queued events, nothing held, controllers closed (tests).
    static void Reset();

    // Queues one SDL event for the next OnInput.
    static void HandleEvent(const SDL_Event& event);
    // Window size in screen coordinates and drawable size in pixels; mouse positions are scaled by
    // their ratio (high-DPI) and fingers by the drawable size. Both start at 1920 x 1080.
    static void SetScreenSize(Vector2 windowSize, Vector2 drawableSize);
    static Vector2 drawableSize();
    // Starts SDL's game-controller subsystem so controllers report hot-plug events (windowed runs;
    // headless runs leave it off). Returns false, logged, when SDL refuses.
    static bool EnableControllers();
    // Closes every controller and stops the subsystem; call before SDL_Quit.
    static void DisableControllers();

    // Pointers. This frame's events in arrival order; positions in drawable pixels, origin bottom-left.
    static const std::vector<PointerEvent>& PointerEvents();
    // Delivered with the events of the next OnInput, exactly once.
    static void InjectPointer(PointerEvent event);

    // Keyboard: held, went down this frame, went up this frame. Key repeats are not edges.
    static bool GetKey(Key key) { return GetKey(static_cast<SDL_Scancode>(key)); }
    static bool GetKeyDown(Key key) { return GetKeyDown(static_cast<SDL_Scancode>(key)); }
    static bool GetKeyUp(Key key) { return GetKeyUp(static_cast<SDL_Scancode>(key)); }
    static bool GetKey(SDL_Scancode code);
    static bool GetKeyDown(SDL_Scancode code);
    static bool GetKeyUp(SDL_Scancode code);

    // Mouse: position and this frame's motion in drawable pixels (y up), wheel steps this frame.
    static Vector2 mousePosition();
    static Vector2 mouseDelta();
    static Vector2 mouseScrollDelta();
    static bool GetMouseButton(MouseButton button);
    static bool GetMouseButtonDown(MouseButton button);
    static bool GetMouseButtonUp(MouseButton button);

    // Game controllers. Queries read the active controller: the one used last, else the first
    // connected. Sticks are in [-1, 1] with y up, after the radial dead zone; triggers in [0, 1].
    static int controllerCount();
    static Vector2 leftStick();
    static Vector2 rightStick();
    static float leftTrigger();
    static float rightTrigger();
    static bool GetGamepadButton(GamepadButton button);
    static bool GetGamepadButtonDown(GamepadButton button);
    static bool GetGamepadButtonUp(GamepadButton button);
    // Stick magnitudes below `inner` read 0, above `outer` read 1, rescaled linearly between.
    static void SetStickDeadZone(float inner, float outer);
    static Vector2 ApplyDeadZone(Vector2 raw, float inner, float outer);

    // The device the player used last (see InputDevice).
    static InputDevice activeDevice();
    // The look control's value, x and y in [-1, 1]: a held injected value when one is set, else
    // the active controller's right stick while a controller is the active device, else the
    // on-screen look stick.
    static Vector2 lookValue();
    // Holds the look value (driver, bot) until changed; zero releases it.
    static void HoldLook(Vector2 value);
    // The switch for the on-screen touch controls. Off, the look stick ignores fingers. The look
    // control turns it off when a controller takes over; it comes back on when the last controller
    // is unplugged.
    // Pointer capture for mouse look: the cursor hides, stays in the window and reports only motion,
    // and its clicks go to the game instead of the interface. Released, it is an ordinary pointer.
    static void CaptureMouse(bool captured);
    static bool mouseCaptured();

    static bool touchControlsEnabled();
    static void SetTouchControlsEnabled(bool enabled);

    // Rumbles every connected controller for `milliseconds`; without one it does nothing (logged
    // once per run). Every request is counted.
    static void Vibrate(int milliseconds = 400);
    static int vibrationRequests();

    void OnInput() override;

    ~Input() override;

private:
    friend class InputAction;
    friend class LookStick;
    struct State;
    Input();
    static void RegisterLookStick(LookStick* stick);
    static void UnregisterLookStick(LookStick* stick);
    static void RegisterAction(InputAction* action);
    static void UnregisterAction(InputAction* action);

    std::unique_ptr<State> _state;
};

}  // namespace engine
