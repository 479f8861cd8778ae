/*
 * Turns a set of device bindings into one action that remembers its last state and raises events
 * when that changes. The Bind methods append to one list through Add and can be chained. Enable
 * registers the action with Input; Evaluate then folds the list into a held flag and a summed 2D
 * value, stores them and raises the phases. The stored state is the only link between frames, so
 * Disable has to clear it.
 */
#include "engine/input/InputAction.h"

#include "engine/input/Input.h"

namespace engine {

InputAction::InputAction(std::string name, Type type) : _name(std::move(name)), _type(type) {}

// Quietly: handlers usually belong to the owner that is being torn down.
InputAction::~InputAction() {
    // Only Enable registers the action, so the flag tells whether Input still holds this pointer,
    // which must not outlive the object.
    if (_enabled)
        Input::UnregisterAction(this);
}

InputAction& InputAction::Add(Binding binding) {
    _bindings.push_back(binding);
    return *this;
}

InputAction& InputAction::Bind(Key key) {
    return Add({Binding::Kind::Key, {static_cast<int>(key)}});
}
InputAction& InputAction::Bind(MouseButton button) {
    return Add({Binding::Kind::Mouse, {static_cast<int>(button)}});
}
InputAction& InputAction::Bind(GamepadButton button) {
    return Add({Binding::Kind::Gamepad, {static_cast<int>(button)}});
}
InputAction& InputAction::BindKeys(Key up, Key down, Key left, Key right) {
    // The order up, down, left, right fixes the indices 0 to 3 that Evaluate reads.
    return Add(
        {Binding::Kind::Keys,
         {static_cast<int>(up), static_cast<int>(down), static_cast<int>(left), static_cast<int>(right)}});
}
InputAction& InputAction::BindMouseDelta(float scale) {
    return Add({Binding::Kind::MouseDelta, {}, scale});
}
InputAction& InputAction::BindMouseWheel() {
    return Add({Binding::Kind::Wheel});
}
InputAction& InputAction::BindLeftStick() {
    return Add({Binding::Kind::LeftStick});
}
InputAction& InputAction::BindRightStick() {
    return Add({Binding::Kind::RightStick});
}

void InputAction::Enable() {
    if (_enabled)
        return;
    _enabled = true;
    Input::RegisterAction(this);
}

void InputAction::Disable() {
    if (!_enabled)
        return;
    _enabled = false;
    Input::UnregisterAction(this);
    if (_actuated) {
        // State is cleared before the event, so a handler that asks IsPressed or ReadValue already
        // sees the released action.
        _actuated = false;
        _value = {};
        canceled.Invoke({this, InputActionPhase::Canceled, {}, _isVector});
    }
}

void InputAction::Evaluate() {
    bool held = false, pressedThisFrame = false, vector = false;
    Vector2 value;
    for (const Binding& b : _bindings) {
        switch (b.kind) {
            case Binding::Kind::Key: {
                const Key key = static_cast<Key>(b.codes[0]);
                held |= Input::GetKey(key);
                pressedThisFrame |= Input::GetKeyDown(key);
                break;
            }
            case Binding::Kind::Mouse: {
                const auto button = static_cast<MouseButton>(b.codes[0]);
                held |= Input::GetMouseButton(button);
                pressedThisFrame |= Input::GetMouseButtonDown(button);
                break;
            }
            case Binding::Kind::Gamepad: {
                const auto button = static_cast<GamepadButton>(b.codes[0]);
                held |= Input::GetGamepadButton(button);
                pressedThisFrame |= Input::GetGamepadButtonDown(button);
                break;
            }
            case Binding::Kind::Keys: {
                auto on = [&](int i) { return Input::GetKey(static_cast<Key>(b.codes[i])) ? 1.0f : 0.0f; };
                // Opposite keys cancel out. Up and right give (1, 1), whose squared length 2 is
                // over 1, so it becomes about (0.71, 0.71).
                Vector2 pad{on(3) - on(2), on(0) - on(1)};
                if (pad.SqrMagnitude() > 1.0f)
                    pad = pad.Normalized();
                value += pad;
                break;
            }
            case Binding::Kind::MouseDelta:
                value += Input::mouseDelta() * b.scale;
                break;
            case Binding::Kind::Wheel:
                value += Input::mouseScrollDelta();
                break;
            case Binding::Kind::LeftStick:
                value += Input::leftStick();
                break;
            case Binding::Kind::RightStick:
                value += Input::rightStick();
                break;
        }
    }
    vector = value != Vector2{};
    const bool actuated = held || vector;
    // Last frame's state is saved before it is overwritten, and overwritten before any event, so
    // handlers read this frame's values.
    const bool was = _actuated;
    const Vector2 previous = _value;
    _actuated = actuated;
    _value = value;
    _isVector = vector;

    auto raise = [this](const Event<const InputActionContext&>& event, InputActionPhase phase) {
        event.Invoke({this, phase, _value, _isVector});
    };
    // A key tapped within one frame is no longer held but still sets pressedThisFrame, so it
    // enters here and then raises Canceled below. A second key pressed while the first is held
    // does not start the action again.
    if (!was && (actuated || pressedThisFrame)) {
        raise(started, InputActionPhase::Started);
        raise(performed, InputActionPhase::Performed);
    } else if (was && actuated && _type == Type::Value && value != previous) {
        // A stick moving from (0.5, 0) to (0.6, 0) gets here; a held key does not, as its value
        // stays zero.
        raise(performed, InputActionPhase::Performed);
    }
    if (!actuated && (was || pressedThisFrame))
        raise(canceled, InputActionPhase::Canceled);
}

}  // namespace engine
