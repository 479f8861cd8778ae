/*
 * Hides the hint panel when the scene starts, then shows it again only for a Rescue game whose
 * stored Rescue progress is at most 1. The text comes from the input device active at that moment,
 * and a timer started with Seconds switches the panel off.
 */
#include "game/ui/ControlsHint_UI.h"

#include "engine/input/Input.h"
#include "game/models/GameModels.h"
#include "game/session/GameSession.h"

std::string_view ControlsHint_UI::TextFor(engine::InputDevice device) {
    switch (device) {
        case engine::InputDevice::Mouse:
        case engine::InputDevice::Keyboard:
            return "MOUSE  look     LEFT BUTTON  fire     RIGHT BUTTON  aim     G  grenade     ESC  pause";
        case engine::InputDevice::Controller:
            return "RIGHT STICK  look     RIGHT TRIGGER  fire     LEFT TRIGGER  aim     Y  grenade     START "
                   " pause";
        default:
            return "DRAG LEFT  look     HOLD FIRE  shoot     AIM  zoom in     GRENADE  throw";
    }
}

void ControlsHint_UI::Start() {
    if (Panel)
        Panel->SetActive(false);
    if (GameSession::Current().GameType != GameEnum::GameType::Rescue ||
        GameModels::GetData().MaxLevelRescue > 1)
        return;
    // The device is read once, so the line stays the same if the player changes device while it
    // shows.
    if (TxtHint)
        TxtHint->SetText(std::string(TextFor(engine::Input::activeDevice())));
    if (Panel)
        Panel->SetActive(true);
    // The timer keeps its own reference to the panel and checks it on firing, so it needs nothing
    // from this object.
    engine::Ref<engine::GameObject> panel = Panel;
    Invoke("HideHint", Seconds, [panel] {
        if (engine::GameObject* g = panel.Get())
            g->SetActive(false);
    });
}
