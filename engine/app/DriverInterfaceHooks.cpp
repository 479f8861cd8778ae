/*
 * Fills the driver's label and finger hooks by way of the interface's own classes, sending pointer
 * events to the object's centre on screen. The other hooks are left as they were.
 */
#include "engine/app/Driver.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEventSystem.h"

namespace engine {

namespace {
// The driver's finger, apart from the mouse (0) and real touches (from 1).
constexpr int kDriverPointer = 1000;

std::function<DriverHooks::Error(GameObject*)> Finger(PointerEvent::Phase phase) {
    return [phase](GameObject* g) -> DriverHooks::Error {
        Vector2 centre;
        if (!UiEventSystem::ScreenCenterOf(g, centre)) return std::string("not an interface object on a screen canvas");
        UiEventSystem::Dispatch(PointerEvent{kDriverPointer, phase, centre});
        return std::nullopt;
    };
}
}  // namespace

void FillInterfaceHooks(DriverHooks& hooks) {
    hooks.textOf = [](GameObject* g) -> std::optional<std::string> {
        if (auto* text = g->GetComponent<Text>()) return text->text();
        return std::nullopt;
    };
    hooks.press = Finger(PointerEvent::Phase::Down);
    hooks.release = Finger(PointerEvent::Phase::Up);
    // Captures copies of the two functions, so tap keeps working after hooks is copied or moved.
    // The release looks up the centre anew, after the press has been handled, and is not sent if
    // the press failed.
    hooks.tap = [press = hooks.press, release = hooks.release](GameObject* g) -> DriverHooks::Error {
        if (auto err = press(g)) return err;
        return release(g);
    };
}

}  // namespace engine
