#include "game/templates/TouchControlsTemplate.h"

#include <string>

#include "engine/input/LookStick.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Crosshair.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/ui/PanelAim_UI.h"

namespace TouchControlsTemplate {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

GameObject* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return g;
}

engine::Image* Picture(GameObject& g, const char* sprite, Color color) {
    auto* image = g.AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    return image;
}

engine::Text* Caption(GameObject& parent, const std::string& text, int size) {
    GameObject* g = Rect(parent.transform(), "Text", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(size);
    label->SetFontStyle(engine::FontStyle::Bold);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return label;
}

}  // namespace

GameObject* Build(engine::Transform& canvas) {
    // The left of the screen turns the view.
    GameObject* lookArea = Rect(&canvas, "LookArea", {0, 0}, {0.55f, 1}, {0, 0}, {0, 0});
    Picture(*lookArea, "white", Color{1, 1, 1, 0.0f})->SetRaycastTarget(false);
    auto* stick = lookArea->AddComponent<engine::LookStick>();
    engine::Ref<engine::RectTransform> lookRect = lookArea->GetComponent<engine::RectTransform>();
    stick->SetScreenRectSource([lookRect] {
        if (!lookRect)
            return engine::Rect{};
        engine::Vector3 corners[4];
        lookRect->GetWorldCorners(corners);
        return engine::Rect{corners[0].x, corners[0].y, corners[2].x - corners[0].x,
                            corners[2].y - corners[0].y};
    });
    stick->MovementRange = 220;

    // The fire controls; PanelAim_UI puts them on the player's side and the look area on the other.
    GameObject* panel = Rect(&canvas, "PanelAim", {1, 0.5f}, {1, 0.5f}, {-70, 0}, {620, 620});
    auto* aimSide = panel->AddComponent<PanelAim_UI>();
    aimSide->Panel = panel->GetComponent<engine::RectTransform>();
    aimSide->LookArea = lookRect;

    GameObject* fire = Rect(panel->transform(), "FireArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {400, 400});
    Picture(*fire, "circle", Color{1, 0.35f, 0.25f, 0.35f});
    Caption(*fire, "FIRE", 64);
    fire->AddComponent<PlayerTouchToFire>();

    GameObject* aimButton =
        Rect(panel->transform(), "ButtonAiming", {0.5f, 0.5f}, {0.5f, 0.5f}, {-230, 210}, {170, 170});
    Picture(*aimButton, "circle", Color{1, 1, 1, 0.45f});
    Caption(*aimButton, "AIM", 44);
    auto* aim = aimButton->AddComponent<ButtonAiming>();
    GameObject* hint =
        Rect(aimButton->transform(), "Tutorial", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 150}, {520, 90});
    Caption(*hint, "TAP TO AIM, LIFT TO SHOOT", 36);
    hint->SetActive(false);
    aim->Tutorial = hint;

    GameObject* grenadeButton =
        Rect(panel->transform(), "ButtonGrenade", {0.5f, 0.5f}, {0.5f, 0.5f}, {230, 210}, {150, 150});
    Picture(*grenadeButton, "circle", Color{0.55f, 0.75f, 0.4f, 0.55f});
    auto* grenade = grenadeButton->AddComponent<ButtonGrenade>();
    grenade->NumberGrenade = Grenades;
    grenade->TxtNumberGrenade = Caption(*grenadeButton, std::to_string(Grenades), 56);

    GameObject* crosshair = Rect(&canvas, "Crosshair", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* icon = Rect(crosshair->transform(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Picture(*icon, "crosshair", Color::white())->SetRaycastTarget(false);
    crosshair->AddComponent<Crosshair>()->Icon = icon;
    return panel;
}

}  // namespace TouchControlsTemplate
