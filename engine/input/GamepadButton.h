#pragma once
namespace engine {

// Buttons of a game controller by position, numbered like SDL_GameControllerButton (checked in
// Input.cpp).
enum class GamepadButton {
    South,
    East,
    West,
    North,  // A, B, X, Y on an Xbox layout
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpadUp,
    DpadDown,
    DpadLeft,
    DpadRight,
};

}  // namespace engine
