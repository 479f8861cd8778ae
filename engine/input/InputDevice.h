#pragma once
// The kind of device the player used last. The look control hides the on-screen controls while a
// game controller is in use.
namespace engine {

enum class InputDevice {
    None,   // nothing used yet (and headless runs without a bot)
    Touch,  // a finger, the mouse (which acts as a touch), or injected pointers and look values
    Keyboard,
    Controller,  // an SDL game controller
};

}  // namespace engine
