#pragma once
// Keyboard, mouse and game-controller play through the same calls as the touch controls:
//
//   mouse move       look: the pointer is captured while the mouse or keyboard is in use and the
//                    level runs, and let go for the pause and end-of-level popups (without capture,
//                    while a mouse button is held)
//   left button      the fire area's press and release (Giant play: aim first, the lift fires)
//   right button     the aim button, held: aiming while held
//   G                the grenade button
//   Esc              pause
//   right stick      look (read by the look control itself)
//   right trigger    fire, as the left button
//   left trigger     aim, as the right button
//   Start            pause
//
// The character's own desktop actions (reload R, inspect F, holster H, melee V, run Shift, jump
// Space, next gun Q / wheel, lock cursor L, move WASD, tutorial T) are bound to its handlers.
// A left click on an interface element is left to that element.
#include <memory>
#include <vector>

#include "engine/input/InputAction.h"
#include "game/foundation/MonoBase.h"

class Character;

class PlayerDesktopControls : public MonoBase {
public:
    // Stick units of look per pixel of mouse travel.
    float mouseSensitivity = 0.35f;
    // How far a trigger must be pulled to count as pressed.
    float triggerThreshold = 0.5f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnDisable() override;

    // Whether the mouse is captured for looking: while the mouse or keyboard is in use and the level
    // runs (not paused, not ended, the player alive).
    static bool WantsCapture(const Character& character);

private:
    void Fire(bool down);
    void Aim(bool down);

    std::vector<std::unique_ptr<engine::InputAction>> actions;
    bool firing = false;
    bool rightTrigger = false;
    bool leftTrigger = false;
};
