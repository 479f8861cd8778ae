/*
 * Collects SDL events and injected pointer events in one queue and turns them into a frame's input
 * state when OnInput runs. HandleEvent and InjectPointer only append to State::pending; OnInput
 * then advances the frame number, drains the queue through Process or Emit, shows the resulting
 * pointer events to the look sticks and evaluates the actions, in that order. The static queries
 * read the same State through Instance(), and an edge query compares a stored frame number with
 * the current one. There is no locking here, so queueing, OnInput and queries have to share one
 * thread.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/input/InputAction.h"
#include "engine/input/LookStick.h"

namespace engine {

// Process indexes Controller::buttons with SDL's button number while the queries index it with
// GamepadButton, so the two numberings must agree. An enumerator inserted before DpadRight shifts
// it and fails the last assert.
static_assert(static_cast<int>(GamepadButton::South) == SDL_CONTROLLER_BUTTON_A);
static_assert(static_cast<int>(GamepadButton::North) == SDL_CONTROLLER_BUTTON_Y);
static_assert(static_cast<int>(GamepadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(static_cast<int>(GamepadButton::RightShoulder) == SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
static_assert(static_cast<int>(GamepadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);

namespace {

// DpadRight is 14, so there are 15 slots. It has to stay the last enumerator, or the arrays sized
// by this come out too short.
constexpr int kGamepadButtons = static_cast<int>(GamepadButton::DpadRight) + 1;

// Held state plus the input frame of the last edge each way: an edge belongs to the frame whose
// OnInput processed it, so nothing has to be cleared per frame.
struct ButtonState {
    bool held = false;
    // The frame counter starts at 0, so -1 keeps a button that was not touched yet from reading as
    // an edge before the first OnInput.
    long downFrame = -1, upFrame = -1;
    void Press(long frame) {
        // A second press without a release is not a new edge: downFrame keeps the frame of the
        // first one. A press and release both processed in frame 7 leave held false but downFrame
        // and upFrame at 7, so a quick tap is still seen by both edge queries.
        if (held)
            return;
        held = true;
        downFrame = frame;
    }
    void Release(long frame) {
        if (!held)
            return;
        held = false;
        upFrame = frame;
    }
};

// One open controller. The handle is a plain pointer that closes nothing by itself, so whoever
// drops an entry must call SDL_GameControllerClose first. Axes hold raw SDL values; the dead zone
// is applied on reading, so changing it takes effect at once.
struct Controller {
    SDL_GameController* handle = nullptr;
    SDL_JoystickID id = -1;
    std::array<Sint16, SDL_CONTROLLER_AXIS_MAX> axes{};
    std::array<ButtonState, kGamepadButtons> buttons{};
};

struct Finger {
    int pointerId = 0;
    Vector2 position;
};

// One queued item: an SDL event, or a pointer event injected by the driver or the bot.
struct Pending {
    // Selects which member OnInput reads: pointer when true, sdl when false.
    bool injected = false;
    SDL_Event sdl{};
    PointerEvent pointer;
};

// Maps an SDL button to its slot in State::mouse; -1 for the other buttons, such as the side ones,
// which the caller must drop before indexing.
int MouseIndex(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT:
            return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_MIDDLE:
            return static_cast<int>(MouseButton::Middle);
        case SDL_BUTTON_RIGHT:
            return static_cast<int>(MouseButton::Right);
        default:
            return -1;
    }
}

// The raw range is lopsided: 32767 gives 1, but -32768 would give slightly less than -1, hence the
// clamp.
float AxisUnit(Sint16 raw) {
    return std::max(-1.0f, static_cast<float>(raw) / 32767.0f);
}

}  // namespace

struct Input::State {
    // OnInput swaps these two, so an event queued while the batch is being processed lands in
    // pending and waits for the next frame, and the loop's vector is not changed under it.
    std::vector<Pending> pending, processing;
    std::vector<PointerEvent> events;
    long frame = 0;

    Vector2 windowSize{1920, 1080}, drawable{1920, 1080};

    std::array<ButtonState, SDL_NUM_SCANCODES> keys{};
    std::array<ButtonState, 3> mouse{};
    Vector2 mousePosition, mouseDelta, wheel;
    // Whether pointer 0 is down as far as the interface was told. It differs from the left
    // button's held state when the press happened under capture.
    bool mousePointerDown = false;
    // Fingers now touching. The key needs the device as well as the finger, because finger ids are
    // only distinct within one touch device.
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, Finger> fingers;

    std::vector<Controller> controllers;
    SDL_JoystickID activeController = -1;
    float deadInner = 0.125f, deadOuter = 0.925f;

    InputDevice device = InputDevice::None;
    Vector2 heldLook;
    bool touchControls = true;
    bool mouseCaptured = false;
    std::vector<LookStick*> sticks;  // registered while enabled; the last one enabled is the look stick
    std::vector<InputAction*> actions;
    bool evaluatingActions = false;  // removals during the walk leave a hole, filled afterwards

    int vibrations = 0;
    bool vibrationLogged = false;

    // Window coordinates have y down from the top; the result is in drawable pixels with y up.
    // With a 960 x 540 window and a 1920 x 1080 drawable, (480, 100) becomes (960, 880). A zero
    // window size falls back to a scale of 1 instead of dividing by it.
    Vector2 FromWindow(float x, float y) const {
        const float sx = windowSize.x > 0 ? drawable.x / windowSize.x : 1.0f;
        const float sy = windowSize.y > 0 ? drawable.y / windowSize.y : 1.0f;
        return {x * sx, drawable.y - y * sy};
    }
    // SDL gives finger positions as 0 to 1 from the top left, so (0.25, 0.25) on 1920 x 1080
    // becomes (480, 810).
    Vector2 FromNormalised(float x, float y) const { return {x * drawable.x, (1.0f - y) * drawable.y}; }

    // Records a pointer event and makes its source the active device. A touch, injected ones
    // included, also switches the touch controls back on.
    void Emit(int pointerId, PointerEvent::Phase phase, Vector2 position,
              InputDevice from = InputDevice::Touch) {
        events.push_back(PointerEvent{pointerId, phase, position});
        device = from;
        if (from == InputDevice::Touch)
            touchControls = true;
    }

    // The smallest id from 1 that no finger holds; 0 is the mouse. With fingers 1 and 3 down the
    // next one gets 2, so ids are reused once a finger lifts.
    int FreePointerId() const {
        for (int id = 1;; ++id) {
            bool used = false;
            for (const auto& [key, finger] : fingers) used = used || finger.pointerId == id;
            if (!used)
                return id;
        }
    }

    // The pointer goes into the controllers vector, so opening or closing a controller can
    // invalidate it; use it within one event.
    Controller* FindController(SDL_JoystickID id) {
        for (auto& c : controllers)
            if (c.id == id)
                return &c;
        return nullptr;
    }
    // Falls back to the first connected controller when none was used yet or the used one was
    // unplugged; null only when none is connected.
    const Controller* Active() const {
        for (const auto& c : controllers)
            if (c.id == activeController)
                return &c;
        return controllers.empty() ? nullptr : &controllers.front();
    }
    // SDL's stick y grows downwards, so it is negated to point up.
    Vector2 Stick(const Controller& c, int xAxis, int yAxis) const {
        return ApplyDeadZone({AxisUnit(c.axes[xAxis]), -AxisUnit(c.axes[yAxis])}, deadInner, deadOuter);
    }
    // Uses the stick dead zone limits too: with 0.125 and 0.925, a trigger at 0.525 reads 0.5.
    float Trigger(const Controller& c, int axis) const {
        return Mathf::InverseLerp(deadInner, deadOuter, AxisUnit(c.axes[axis]));
    }
    void UseController(const Controller& c) {
        activeController = c.id;
        device = InputDevice::Controller;
    }

    void OpenController(int deviceIndex) {
        if (!SDL_IsGameController(deviceIndex))
            return;
        SDL_GameController* handle = SDL_GameControllerOpen(deviceIndex);
        if (!handle) {
            Log::Warn("input: cannot open game controller {}: {}", deviceIndex, SDL_GetError());
            return;
        }
        // The device index shifts as controllers come and go; the instance id stays with this
        // connection and is what later events carry.
        const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
        if (FindController(id)) {
            SDL_GameControllerClose(handle);  // already open: SDL counts opens, give this one back
            return;
        }
        controllers.push_back(Controller{handle, id});
        const char* name = SDL_GameControllerName(handle);
        Log::Info("input: game controller connected: {} (id {})", name ? name : "unnamed", id);
    }

    void CloseController(SDL_JoystickID id) {
        auto it = std::find_if(controllers.begin(), controllers.end(), [id](auto& c) { return c.id == id; });
        if (it == controllers.end())
            return;
        SDL_GameControllerClose(it->handle);
        controllers.erase(it);
        Log::Info("input: game controller disconnected (id {})", id);
        // Forgetting the id lets Active() fall back to the first controller that remains.
        if (activeController == id)
            activeController = -1;
        if (controllers.empty()) {
            // With no controller left the on-screen controls are the only way to look.
            if (device == InputDevice::Controller)
                device = InputDevice::None;
            touchControls = true;
        }
    }

    void CloseAllControllers() {
        for (auto& c : controllers) SDL_GameControllerClose(c.handle);
        controllers.clear();
        activeController = -1;
    }

    // Focus loss swallows the matching releases; let go of everything so nothing stays held.
    void ReleaseAll() {
        for (auto& k : keys) k.Release(frame);
        for (auto& b : mouse) b.Release(frame);
        // These releases go straight into events instead of through Emit, so losing focus neither
        // changes the active device nor turns the touch controls on.
        if (mousePointerDown)
            events.push_back(PointerEvent{0, PointerEvent::Phase::Up, mousePosition});
        mousePointerDown = false;
        for (const auto& [key, finger] : fingers)
            events.push_back(PointerEvent{finger.pointerId, PointerEvent::Phase::Up, finger.position});
        // Later motion or up events of these fingers find no entry and are ignored, so the
        // interface does not get a second Up.
        fingers.clear();
    }

    void RefreshScreenSize(Uint32 windowId) {
        SDL_Window* window = SDL_GetWindowFromID(windowId);
        if (!window)
            return;
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GetWindowSizeInPixels(window, &pw, &ph);
        // A window may report a zero size, for instance while minimised; the last usable sizes are
        // kept so positions still scale.
        if (w > 0 && h > 0 && pw > 0 && ph > 0) {
            windowSize = {static_cast<float>(w), static_cast<float>(h)};
            drawable = {static_cast<float>(pw), static_cast<float>(ph)};
        }
    }

    void Process(const SDL_Event& e) {
        switch (e.type) {
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP: {
                if (e.button.which == SDL_TOUCH_MOUSEID)
                    return;  // SDL's copy of a finger
                mousePosition = FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
                const int index = MouseIndex(e.button.button);
                if (index < 0)
                    return;
                const bool down = e.type == SDL_MOUSEBUTTONDOWN;
                // The button state changes even under capture; only the pointer event below
                // depends on it.
                if (down)
                    mouse[index].Press(frame);
                else
                    mouse[index].Release(frame);
                device = InputDevice::Mouse;
                // A captured pointer has no place on the interface: its clicks are the game's.
                if (index == static_cast<int>(MouseButton::Left) && down != mousePointerDown &&
                    (!mouseCaptured || !down)) {
                    // The Up still passes under capture, so a press begun before it is finished. A
                    // press swallowed by capture leaves mousePointerDown false, and its release
                    // then emits nothing.
                    mousePointerDown = down;
                    Emit(0, down ? PointerEvent::Phase::Down : PointerEvent::Phase::Up, mousePosition,
                         InputDevice::Mouse);
                }
                return;
            }
            case SDL_MOUSEMOTION: {
                if (e.motion.which == SDL_TOUCH_MOUSEID)
                    return;
                mousePosition = FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
                // A motion is a difference, but FromWindow also moves the origin, so the converted
                // zero point is subtracted. At equal sizes and height 1080, a motion of (10, 5)
                // gives (10, 1075) - (0, 1080) = (10, -5).
                const Vector2 origin = FromWindow(0, 0);
                const Vector2 moved =
                    FromWindow(static_cast<float>(e.motion.xrel), static_cast<float>(e.motion.yrel));
                // Several motion events can arrive in one frame; they add up until OnInput clears
                // the sum.
                mouseDelta += moved - origin;
                if (moved != origin)
                    device = InputDevice::Mouse;
                if (mousePointerDown)
                    Emit(0, PointerEvent::Phase::Move, mousePosition, InputDevice::Mouse);
                return;
            }
            case SDL_MOUSEWHEEL: {
                if (e.wheel.which == SDL_TOUCH_MOUSEID)
                    return;
                // With flipped scrolling SDL reports the opposite sign; this undoes it so the
                // wheel reads the same on each system.
                const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
                wheel += Vector2{e.wheel.preciseX, e.wheel.preciseY} * flip;
                return;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                if (e.tfinger.touchId == SDL_MOUSE_TOUCHID)
                    return;  // SDL's copy of the mouse
                const auto key = std::make_pair(e.tfinger.touchId, e.tfinger.fingerId);
                const Vector2 position = FromNormalised(e.tfinger.x, e.tfinger.y);
                auto it = fingers.find(key);
                if (e.type == SDL_FINGERDOWN) {
                    // A repeated down for a known finger keeps its pointer id and only updates the
                    // position.
                    if (it == fingers.end())
                        it = fingers.emplace(key, Finger{FreePointerId(), position}).first;
                    it->second.position = position;
                    Emit(it->second.pointerId, PointerEvent::Phase::Down, position);
                } else if (it != fingers.end()) {
                    it->second.position = position;
                    const bool up = e.type == SDL_FINGERUP;
                    Emit(it->second.pointerId, up ? PointerEvent::Phase::Up : PointerEvent::Phase::Move,
                         position);
                    // Erased after Emit, which still needs the entry's pointer id; from here the
                    // id is free again.
                    if (up)
                        fingers.erase(it);
                }
                return;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP: {
                const int code = e.key.keysym.scancode;
                if (code < 0 || code >= SDL_NUM_SCANCODES)
                    return;
                if (e.type == SDL_KEYUP) {
                    keys[code].Release(frame);
                } else if (!e.key.repeat) {
                    // Repeats are filtered out, so holding a key does not keep pulling the active
                    // device back to the keyboard.
                    keys[code].Press(frame);
                    device = InputDevice::Keyboard;
                }
                return;
            }
            case SDL_CONTROLLERDEVICEADDED:
                // For an added event `which` is a device index, for a removed one it is an
                // instance id; the two must not be mixed up.
                OpenController(e.cdevice.which);
                return;
            case SDL_CONTROLLERDEVICEREMOVED:
                CloseController(e.cdevice.which);
                return;
            case SDL_CONTROLLERAXISMOTION: {
                Controller* c = FindController(e.caxis.which);
                if (!c || e.caxis.axis >= SDL_CONTROLLER_AXIS_MAX)
                    return;
                // Stored even inside the dead zone, since the zone is radial: x and y of 0.1 each
                // are below 0.125, but together they reach about 0.141 and count.
                c->axes[e.caxis.axis] = e.caxis.value;
                // Resting sticks drift; only a deflection past the dead zone counts as using the controller.
                const bool used =
                    Stick(*c, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY) != Vector2{} ||
                    Stick(*c, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY) != Vector2{} ||
                    Trigger(*c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) > 0 ||
                    Trigger(*c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > 0;
                if (used)
                    UseController(*c);
                return;
            }
            case SDL_CONTROLLERBUTTONDOWN:
            case SDL_CONTROLLERBUTTONUP: {
                Controller* c = FindController(e.cbutton.which);
                // SDL numbers further buttons after the d-pad; they have no slot here and are
                // dropped.
                if (!c || e.cbutton.button >= kGamepadButtons)
                    return;
                if (e.type == SDL_CONTROLLERBUTTONDOWN) {
                    c->buttons[e.cbutton.button].Press(frame);
                    UseController(*c);
                } else {
                    // A release does not make this the active controller; only a press or a
                    // deflection does.
                    c->buttons[e.cbutton.button].Release(frame);
                }
                return;
            }
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    ReleaseAll();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
                    RefreshScreenSize(e.window.windowID);
                return;
            default:
                return;
        }
    }
};

// Constructor and destructor are defined here because unique_ptr needs the complete State, which
// the header only declares.
Input::Input() : _state(std::make_unique<State>()) {}
Input::~Input() = default;

Input& Input::Instance() {
    // Never destroyed: look sticks and actions that outlive main still unregister safely.
    static Input* input = new Input();
    return *input;
}

void Input::Reset() {
    State& s = *Instance()._state;
    // Must come before the state is replaced, or the handles would be lost while still open.
    s.CloseAllControllers();
    // Registrations belong to live objects that will not register again because of a reset, so
    // both lists are carried over in order.
    auto sticks = std::move(s.sticks);
    auto actions = std::move(s.actions);
    s = State{};
    s.sticks = std::move(sticks);
    s.actions = std::move(actions);
    // The sticks keep their own state, so they are told to let go as well.
    for (LookStick* stick : s.sticks) stick->Release();
}

void Input::HandleEvent(const SDL_Event& event) {
    Pending p;
    p.sdl = event;
    Instance()._state->pending.push_back(p);
}

// Applies at once, and positions are converted in OnInput, so events already queued are scaled
// with the new sizes.
void Input::SetScreenSize(Vector2 windowSize, Vector2 drawableSize) {
    State& s = *Instance()._state;
    s.windowSize = windowSize;
    s.drawable = drawableSize;
}

Vector2 Input::drawableSize() {
    return Instance()._state->drawable;
}

bool Input::EnableControllers() {
    // SDL counts subsystem starts; returning early keeps repeated calls from adding to the count.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        return true;
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warn("input: game controllers unavailable: {}", SDL_GetError());
        return false;
    }
    return true;  // controllers already plugged in arrive as device-added events
}

void Input::DisableControllers() {
    // Controllers are closed while the subsystem that owns them is still running.
    Instance()._state->CloseAllControllers();
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER))
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// A reference to the live list: the next OnInput clears and refills it, so copy what must last
// longer.
const std::vector<PointerEvent>& Input::PointerEvents() {
    return Instance()._state->events;
}

// Shares the queue with SDL events, so arrival order is kept, but bypasses Process: the finger
// table and mousePosition stay as they are.
void Input::InjectPointer(PointerEvent event) {
    Pending p;
    p.injected = true;
    p.pointer = event;
    Instance()._state->pending.push_back(p);
}

bool Input::GetKey(SDL_Scancode code) {
    const State& s = *Instance()._state;
    // A code outside the table reads as not held instead of indexing past it.
    return code >= 0 && code < SDL_NUM_SCANCODES && s.keys[code].held;
}
bool Input::GetKeyDown(SDL_Scancode code) {
    const State& s = *Instance()._state;
    return code >= 0 && code < SDL_NUM_SCANCODES && s.keys[code].downFrame == s.frame;
}
bool Input::GetKeyUp(SDL_Scancode code) {
    const State& s = *Instance()._state;
    return code >= 0 && code < SDL_NUM_SCANCODES && s.keys[code].upFrame == s.frame;
}

Vector2 Input::mousePosition() {
    return Instance()._state->mousePosition;
}
Vector2 Input::mouseDelta() {
    return Instance()._state->mouseDelta;
}
Vector2 Input::mouseScrollDelta() {
    return Instance()._state->wheel;
}
bool Input::GetMouseButton(MouseButton button) {
    return Instance()._state->mouse[static_cast<int>(button)].held;
}
bool Input::GetMouseButtonDown(MouseButton button) {
    const State& s = *Instance()._state;
    return s.mouse[static_cast<int>(button)].downFrame == s.frame;
}
bool Input::GetMouseButtonUp(MouseButton button) {
    const State& s = *Instance()._state;
    return s.mouse[static_cast<int>(button)].upFrame == s.frame;
}

int Input::controllerCount() {
    return static_cast<int>(Instance()._state->controllers.size());
}

Vector2 Input::leftStick() {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c ? s.Stick(*c, SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY) : Vector2{};
}
Vector2 Input::rightStick() {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c ? s.Stick(*c, SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY) : Vector2{};
}
float Input::leftTrigger() {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c ? s.Trigger(*c, SDL_CONTROLLER_AXIS_TRIGGERLEFT) : 0.0f;
}
float Input::rightTrigger() {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c ? s.Trigger(*c, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) : 0.0f;
}
bool Input::GetGamepadButton(GamepadButton button) {
    const Controller* c = Instance()._state->Active();
    return c && c->buttons[static_cast<int>(button)].held;
}
bool Input::GetGamepadButtonDown(GamepadButton button) {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c && c->buttons[static_cast<int>(button)].downFrame == s.frame;
}
bool Input::GetGamepadButtonUp(GamepadButton button) {
    const State& s = *Instance()._state;
    const Controller* c = s.Active();
    return c && c->buttons[static_cast<int>(button)].upFrame == s.frame;
}

void Input::SetStickDeadZone(float inner, float outer) {
    State& s = *Instance()._state;
    s.deadInner = Mathf::Clamp01(inner);
    // Keeps outer above inner, so the rescaling does not divide by zero: inner 0.5 with outer 0.2
    // gives an outer limit of 0.501.
    s.deadOuter = std::max(s.deadInner + 1e-3f, Mathf::Clamp01(outer));
}

// Scales the length and keeps the direction. With limits 0.125 and 0.925, (0.525, 0) has length
// 0.525, scaled to 0.4 / 0.8 = 0.5, giving (0.5, 0). Past outer the length becomes 1, so diagonals
// do not exceed it.
Vector2 Input::ApplyDeadZone(Vector2 raw, float inner, float outer) {
    const float magnitude = raw.Magnitude();
    // The second test covers an inner limit of 0 and avoids dividing by a zero length below.
    if (magnitude <= inner || magnitude <= 0.0f)
        return {};
    const float scaled = magnitude >= outer ? 1.0f : (magnitude - inner) / (outer - inner);
    return raw * (scaled / magnitude);
}

InputDevice Input::activeDevice() {
    return Instance()._state->device;
}

Vector2 Input::lookValue() {
    const State& s = *Instance()._state;
    if (s.heldLook != Vector2{})
        return s.heldLook;
    // An active controller decides alone: with its stick at rest the look value is zero, and the
    // on-screen stick is not consulted.
    if (s.device == InputDevice::Controller)
        return rightStick();
    if (s.touchControls && !s.sticks.empty())
        return s.sticks.back()->Value();
    return {};
}

void Input::HoldLook(Vector2 value) {
    State& s = *Instance()._state;
    // Each axis is clamped on its own, so (2, -0.5) is held as (1, -0.5) and (1, 1) stays longer
    // than 1.
    s.heldLook = {Mathf::Clamp(value.x, -1.0f, 1.0f), Mathf::Clamp(value.y, -1.0f, 1.0f)};
    if (s.heldLook != Vector2{})
        s.device = InputDevice::Touch;
}

void Input::CaptureMouse(bool captured) {
    State& s = *Instance()._state;
    if (s.mouseCaptured == captured)
        return;
    s.mouseCaptured = captured;
    // Without a window (headless runs) only the state changes.
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetMouseFocus() != nullptr)
        SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

bool Input::mouseCaptured() {
    return Instance()._state->mouseCaptured;
}

bool Input::touchControlsEnabled() {
    return Instance()._state->touchControls;
}
void Input::SetTouchControlsEnabled(bool enabled) {
    Instance()._state->touchControls = enabled;
}

void Input::Vibrate(int milliseconds) {
    State& s = *Instance()._state;
    ++s.vibrations;
    bool rumbled = false;
    // The |= does not short-circuit, so each controller is asked even after one has accepted. A
    // negative duration becomes 0, as the unsigned cast would turn it into a very long one.
    for (auto& c : s.controllers)
        rumbled |= SDL_GameControllerRumble(c.handle, 0xC000, 0xFFFF,
                                            static_cast<Uint32>(std::max(0, milliseconds))) == 0;
    if (!rumbled && !s.vibrationLogged) {
        Log::Info("input: no controller can rumble; vibration requests do nothing");
        s.vibrationLogged = true;
    }
}

int Input::vibrationRequests() {
    return Instance()._state->vibrations;
}

void Input::OnInput() {
    State& s = *_state;
    // Advanced before the events are processed, so their edges carry the number that queries
    // compare with until the next call.
    ++s.frame;
    s.events.clear();
    s.mouseDelta = s.wheel = {};
    std::swap(s.pending, s.processing);
    for (const Pending& p : s.processing) {
        if (p.injected)
            s.Emit(p.pointer.pointerId, p.pointer.phase, p.pointer.position);
        else
            s.Process(p.sdl);
    }
    s.processing.clear();

    // Sticks see the events before any behaviour runs, so their value is this frame's everywhere.
    for (LookStick* stick : s.sticks) {
        // Checked after the events were processed: a finger that lands while the controls are off
        // has already turned them on through Emit, so the sticks see that same touch.
        if (!s.touchControls) {
            stick->Release();
            continue;
        }
        for (const PointerEvent& e : s.events) stick->HandlePointer(e);
    }

    s.evaluatingActions = true;
    // Walks by index and rereads the size, because Evaluate may register actions and make the
    // vector reallocate; those are then evaluated in this same pass.
    for (size_t i = 0; i < s.actions.size(); ++i)
        if (InputAction* action = s.actions[i])
            action->Evaluate();
    s.evaluatingActions = false;
    std::erase(s.actions, nullptr);
}

void Input::RegisterLookStick(LookStick* stick) {
    auto& sticks = Instance()._state->sticks;
    // A duplicate would handle each pointer event twice. A stick already listed keeps its place,
    // so registering it again does not make it the look stick.
    if (std::find(sticks.begin(), sticks.end(), stick) == sticks.end())
        sticks.push_back(stick);
}

void Input::UnregisterLookStick(LookStick* stick) {
    std::erase(Instance()._state->sticks, stick);
}

void Input::RegisterAction(InputAction* action) {
    auto& actions = Instance()._state->actions;
    if (std::find(actions.begin(), actions.end(), action) == actions.end())
        actions.push_back(action);
}

void Input::UnregisterAction(InputAction* action) {
    State& s = *Instance()._state;
    // Erasing during the walk would shift the next action into the current slot and skip it; a
    // null keeps the positions, and OnInput removes the nulls after the walk.
    if (s.evaluatingActions)
        std::replace(s.actions.begin(), s.actions.end(), action, static_cast<InputAction*>(nullptr));
    else
        std::erase(s.actions, action);
}

}  // namespace engine
