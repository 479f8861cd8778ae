/*
 * Translates keyboard, mouse and controller input into calls on the character, the fire area, the
 * aim button and the grenade button. Start binds the character's own actions to its handlers,
 * while Update polls the rest on each frame: first the mouse capture, then fire and aim, look,
 * triggers, grenade and pause. The order matters, since the click and look tests read the capture
 * state set just before them. Mouse buttons and triggers meet in Fire and Aim, so both devices act
 * on the same controls.
 */
#include "game/player/PlayerDesktopControls.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiEventSystem.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Character.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerRotation.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/player/ScopeBehaviour.h"
#include "game/session/GameSession.h"

using engine::Input;
using engine::InputAction;
using engine::InputActionContext;
using engine::Key;
using engine::MouseButton;

// Actions are bound once, to the player the session has at this moment; without one, none are made
// and only the polling in Update remains.
void PlayerDesktopControls::Start() {
    Character* character = GameSession::Current().Player;
    if (character == nullptr)
        return;
    // The character's own actions, each raising started, performed and canceled.
    auto bind = [&](const char* name, InputAction::Type type,
                    void (Character::*handler)(const InputActionContext&)) {
        auto action = std::make_unique<InputAction>(name, type);
        // The action holds a reference that is checked on each call, so input arriving after the
        // character is gone does nothing.
        engine::Ref<Character> target = character;
        auto call = [target, handler](const InputActionContext& c) {
            if (Character* ch = target.Get())
                (ch->*handler)(c);
        };
        // One handler gets all three phases and has to tell them apart by the context, as run
        // needs for both press and release.
        action->started.Subscribe(call);
        action->performed.Subscribe(call);
        action->canceled.Subscribe(call);
        actions.push_back(std::move(action));
        // The action lives on the heap, so this pointer stays good when the vector grows with
        // later binds.
        return actions.back().get();
    };
    using Type = InputAction::Type;
    bind("reload", Type::Button, &Character::OnTryPlayReload)->Bind(Key::R);
    bind("inspect", Type::Button, &Character::OnTryInspect)->Bind(Key::F);
    bind("holster", Type::Button, &Character::OnTryHolster)->Bind(Key::H);
    bind("melee", Type::Button, &Character::OnTryMelee)->Bind(Key::V);
    bind("run", Type::Button, &Character::OnTryRun)->Bind(Key::LeftShift);
    bind("jump", Type::Button, &Character::OnTryJump)->Bind(Key::Space);
    bind("next weapon", Type::Button, &Character::OnTryInventoryNext)->Bind(Key::Q).BindMouseWheel();
    bind("lock cursor", Type::Button, &Character::OnLockCursor)->Bind(Key::L);
    bind("move", Type::Value, &Character::OnMove)->BindKeys(Key::W, Key::S, Key::A, Key::D);
    bind("look", Type::Value, &Character::OnLook)->BindMouseDelta(0.05f);
    bind("tutorial", Type::Button, &Character::OnUpdateTutorial)->Bind(Key::T);
    for (auto& a : actions) a->Enable();
}

void PlayerDesktopControls::OnDestroy() {
    // Destroying the actions drops their subscriptions along with the handlers they call.
    actions.clear();
    Input::CaptureMouse(false);
}

void PlayerDesktopControls::OnDisable() {
    // Capture is otherwise changed only in Update, so a disabled component has to give the pointer
    // back here.
    Input::CaptureMouse(false);
}

// A touch or controller as the active device also ends the capture, since only mouse and keyboard
// count as desktop.
bool PlayerDesktopControls::WantsCapture(const Character& character) {
    const engine::InputDevice device = Input::activeDevice();
    const bool desktop = device == engine::InputDevice::Mouse || device == engine::InputDevice::Keyboard;
    // Paused (time stopped), ended or dead, the pointer is the player's again for the popups.
    return desktop && engine::Time::timeScale() > 0.0f && !GameSession::Current().IsEndGame &&
           !character.IsDeath();
}

void PlayerDesktopControls::Update() {
    Character* character = GameSession::Current().Player;
    if (character == nullptr)
        return;

    const bool capture = WantsCapture(*character);
    // The engine is called only when the wanted state differs from the present one.
    if (capture != Input::mouseCaptured())
        Input::CaptureMouse(capture);

    // The mouse: captured, every left click fires; free, a click on an interface element is that
    // element's and one elsewhere fires.
    if (Input::GetMouseButtonDown(MouseButton::Left) &&
        (Input::mouseCaptured() || engine::UiEventSystem::RaycastTop(Input::mousePosition()) == nullptr)) {
        Fire(true);
    }
    // When no fire is under way, as after a click that an interface element took, the lift
    // releases nothing.
    if (Input::GetMouseButtonUp(MouseButton::Left) && firing)
        Fire(false);
    if (Input::GetMouseButtonDown(MouseButton::Right))
        Aim(true);
    if (Input::GetMouseButtonUp(MouseButton::Right))
        Aim(false);

    // Without capture the mouse turns the view only while a button is held or the character
    // reports its cursor locked, so that moving to an interface element does not swing the view.
    const bool lookWithMouse = Input::mouseCaptured() || character->IsCursorLocked() ||
                               Input::GetMouseButton(MouseButton::Left) ||
                               Input::GetMouseButton(MouseButton::Right);
    if (lookWithMouse) {
        if (auto* look = character->GetComponent<PlayerRotation>()) {
            // Through a magnifying scope the same hand movement turns the view less.
            float scale = mouseSensitivity;
            if (character->IsAiming())
                if (const ScopeBehaviour* scope = character->EquippedWeaponScope())
                    scale *= scope->GetMultiplierMouseSensitivity();
            // The travel is only queued here; PlayerRotation adds it to the stick in its own
            // update and then clears it. At sensitivity 0.35, 10 pixels add 3.5 stick units, or
            // 1.75 through a scope with multiplier 0.5.
            look->AddLook(Input::mouseDelta() * scale);
        }
    }

    // The controller's triggers, as the two buttons.
    const bool right = Input::rightTrigger() > triggerThreshold;
    // Only a crossing of the threshold calls Fire, so a held trigger presses once and a resting
    // one does not release a shot held by the mouse.
    if (right != rightTrigger) {
        rightTrigger = right;
        Fire(right);
    }
    const bool left = Input::leftTrigger() > triggerThreshold;
    if (left != leftTrigger) {
        leftTrigger = left;
        Aim(left);
    }

    if (Input::GetKeyDown(Key::G) || Input::GetGamepadButtonDown(engine::GamepadButton::North)) {
        // The button is looked up on each press, and a level without one ignores the key.
        if (auto* grenade = engine::FindObjectOfType<ButtonGrenade>())
            grenade->Throw();
    }
    if (Input::GetKeyDown(Key::Escape) || Input::GetGamepadButtonDown(engine::GamepadButton::Start)) {
        OutsideCalls::Pause.Invoke();
    }
}

void PlayerDesktopControls::Fire(bool down) {
    firing = down;
    PlayerTouchToFire* fire = PlayerTouchToFire::Instance();
    if (down) {
        fire->Press();
    } else {
        fire->Release();
    }
}

void PlayerDesktopControls::Aim(bool down) {
    ButtonAiming* aim = ButtonAiming::Existing();
    // Where no aim button exists, aiming input is ignored.
    if (aim == nullptr)
        return;
    // Held to aim: a press turns aiming on, the release turns it off again.
    if (aim->IsAniming() != down)
        aim->Toggle();
}
