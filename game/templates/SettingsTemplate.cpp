/*
 * Builds three round toggle buttons that differ only in switch component, object name and pair of
 * pictures. Sound, Vibration and Blood each call the shared Make for the button, icon and click
 * wiring, then hand the returned widget its on and off sprites. The widget comes back so the
 * caller can keep hold of the switch.
 */
#include "game/templates/SettingsTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "game/templates/SceneKit.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/SettingBlood_UI.h"
#include "game/ui/SettingSound_UI.h"
#include "game/ui/SettingVibration_UI.h"

namespace SettingsTemplate {

namespace {

using engine::GameObject;
using engine::ProceduralIcons;

// A round dark button whose icon is the switch's picture; a click toggles the switch.
template <class Switch>
Switch* Make(engine::Transform& parent, const std::string& name, engine::Vector2 at, float size) {
    // The fully transparent colour makes Panel add no image of its own, which leaves room for the
    // round one added next.
    GameObject* button = SceneKit::Panel(&parent, name, at, {size, size}, {0, 0, 0, 0});
    auto* back = button->AddComponent<engine::Image>();
    back->SetSprite(ProceduralIcons::Get("circle"));
    back->SetColor(SceneKit::Palette::Track);
    GameObject* icon = SceneKit::Icon(button->transform(), "Icon", "white", {0, 0}, size * 0.68f);
    auto* widget = button->AddComponent<Switch>();
    widget->Icon = icon->template GetComponent<engine::Image>();
    // The handler holds a Ref and tests it, so a click after the switch is destroyed does nothing.
    button->AddComponent<engine::Button>()->onClick += [ref = engine::Ref<Switch>(widget)] {
        if (ref)
            ref->OnClick();
    };
    button->AddComponent<ButtonNoEventUI>();
    return widget;
}

}  // namespace

SettingSound_UI* Sound(engine::Transform& parent, engine::Vector2 at, float size) {
    auto* widget = Make<SettingSound_UI>(parent, "ButtonSound", at, size);
    widget->SoundOn = ProceduralIcons::Get("sound_on");
    widget->SoundOff = ProceduralIcons::Get("sound_off");
    return widget;
}

SettingVibration_UI* Vibration(engine::Transform& parent, engine::Vector2 at, float size) {
    auto* widget = Make<SettingVibration_UI>(parent, "ButtonVibration", at, size);
    widget->VibrationOn = ProceduralIcons::Get("vibration_on");
    widget->VibrationOff = ProceduralIcons::Get("vibration_off");
    return widget;
}

SettingBlood_UI* Blood(engine::Transform& parent, engine::Vector2 at, float size) {
    auto* widget = Make<SettingBlood_UI>(parent, "ButtonBlood", at, size);
    widget->BloodOn = ProceduralIcons::Get("blood_on");
    widget->BloodOff = ProceduralIcons::Get("blood_off");
    return widget;
}

}  // namespace SettingsTemplate
