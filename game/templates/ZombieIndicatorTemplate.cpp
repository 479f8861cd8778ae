/*
 * Builds two screen indicators, an arrow and a full-screen red tint, and hands each one's
 * component the object or image it controls. Both take their image from Picture and are returned
 * to the caller ready to use.
 */
#include "game/templates/ZombieIndicatorTemplate.h"

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "game/actors/BloodWarningUI.h"
#include "game/actors/KillAllIndicatorUI.h"

using engine::GameObject;

namespace ZombieIndicatorTemplate {

namespace {

// Raycasts are off because the tint covers the whole screen and would otherwise swallow touches
// meant for the controls.
engine::Image* Picture(GameObject& g, std::string_view sprite, const engine::Color& color) {
    auto* image = g.AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

}  // namespace

GameObject* BuildKillAllArrow(engine::Transform& panel) {
    GameObject* arrow = GameObject::Create("Indicator", &panel);
    // Only the size is set; the anchors keep their defaults.
    arrow->AddComponent<engine::RectTransform>()->SetSizeDelta({70, 70});
    auto* indicator = arrow->AddComponent<KillAllIndicatorUI>();
    indicator->Indicator = Picture(*arrow, "arrow", engine::Color::white());
    return arrow;
}

GameObject* BuildBloodWarning(engine::Transform& canvas) {
    GameObject* root = GameObject::Create("BloodWarning", &canvas);
    auto* rect = root->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    GameObject* panel = GameObject::Create("Panel", root->transform());
    auto* panelRect = panel->AddComponent<engine::RectTransform>();
    panelRect->SetAnchors({0, 0}, {1, 1});
    panelRect->SetSizeDelta({0, 0});
    Picture(*panel, "white", engine::Color(0.7f, 0.0f, 0.0f, 0.25f));
    panel->SetActive(false);
    // The component goes on the root, which stays active, so hiding the panel does not deactivate
    // the object that has to show it again.
    root->AddComponent<BloodWarningUI>()->Panel = panel;
    return root;
}

}  // namespace ZombieIndicatorTemplate
