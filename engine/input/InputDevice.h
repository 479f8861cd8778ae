#pragma once
// The kind of device the player used last. The look control hides the on-screen controls while a
// mouse, keyboard or game controller is in use; a finger brings them back.
namespace engine {

enum class InputDevice {
    None,   // nothing used yet (and headless runs without a bot)
    Touch,  // a finger, or injected pointers and look values
    Mouse,  // the mouse (whose left button also acts as a touch on the interface)
    Keyboard,
    Controller,  // an SDL game controller
};

}  // namespace engine
