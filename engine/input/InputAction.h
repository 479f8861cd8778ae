#pragma once
// A named action bound to keys, mouse and controller inputs, for desktop and controller play. Each
// frame, during Input's OnInput, an enabled action compares its inputs with the previous frame and
// raises its phases:
//
//   inputs this frame                         phases raised (in this order)
//   become actuated (a binding pressed, or     Started, Performed
//     a 2D value leaves zero)
//   stay actuated, value changed (Value only)  Performed
//   stop being actuated                        Canceled
//   pressed and released within the frame      Started, Performed, Canceled
//
// A Button action reports its 2D value only when a 2D binding (keys as a pad, the wheel, a stick)
// actuated it; IsVector tells which.
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/input/GamepadButton.h"
#include "engine/input/Key.h"
#include "engine/input/MouseButton.h"

namespace engine {

class InputAction;

enum class InputActionPhase { Started, Performed, Canceled };

struct InputActionContext {
    const InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Started;
    Vector2 value;          // the sum of the 2D bindings (zero for plain buttons)
    bool isVector = false;  // a 2D binding is actuated
};

class InputAction {
public:
    enum class Type { Button, Value };

    explicit InputAction(std::string name, Type type = Type::Button);
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& name() const { return _name; }

    InputAction& Bind(Key key);
    InputAction& Bind(MouseButton button);
    InputAction& Bind(GamepadButton button);
    // Four keys as a 2D pad; diagonals are normalised.
    InputAction& BindKeys(Key up, Key down, Key left, Key right);
    InputAction& BindMouseDelta(float scale = 1.0f);
    InputAction& BindMouseWheel();
    InputAction& BindLeftStick();
    InputAction& BindRightStick();

    // Actions evaluate only while enabled (they start disabled, like an input asset before use).
    // Disabling a held action raises Canceled; destroying one raises nothing.
    void Enable();
    void Disable();
    bool enabled() const { return _enabled; }

    bool IsPressed() const { return _actuated; }
    Vector2 ReadValue() const { return _value; }

    Event<const InputActionContext&> started, performed, canceled;

private:
    friend class Input;
    struct Binding {
        enum class Kind { Key, Mouse, Gamepad, Keys, MouseDelta, Wheel, LeftStick, RightStick } kind;
        int codes[4] = {0, 0, 0, 0};
        float scale = 1.0f;
    };
    InputAction& Add(Binding binding);
    // Reads the bindings and raises this frame's phases.
    void Evaluate();

    std::string _name;
    Type _type;
    std::vector<Binding> _bindings;
    bool _enabled = false;
    bool _actuated = false;
    bool _isVector = false;
    Vector2 _value;
};

}  // namespace engine
