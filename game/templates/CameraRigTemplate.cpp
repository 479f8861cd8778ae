/*
 * Builds the rig object with its four virtual cameras and the black-barred overlay on the given
 * canvas, and hands them to the manager component. Cameras and overlay start inactive, so building
 * the rig changes nothing on screen. The overlay finds the controls it hides by name, so those
 * must be on the canvas first.
 */
#include "game/templates/CameraRigTemplate.h"

#include "engine/render/VirtualCamera.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/player/CameraRigManager.h"
#include "game/player/OutsideCameraPanel.h"

namespace CameraRigTemplate {

using engine::GameObject;

namespace {

// The camera is returned switched off, so its priority counts for nothing until its object is
// activated.
engine::VirtualCamera* Camera(GameObject& rig, const char* name, int priority, engine::Vector3 offset) {
    GameObject* g = GameObject::Create(name, rig.transform());
    auto* camera = g->AddComponent<engine::VirtualCamera>();
    camera->SetPriority(priority);
    camera->SetFollowOffset(offset);
    camera->SetFieldOfView(50.0f);
    g->SetActive(false);
    return camera;
}

// One value serves as anchor and pivot: 1 pins the bar to the top edge and 0 to the bottom, and in
// both cases its 110 units grow inward. It stretches across the full width.
void Bar(engine::Transform* panel, const char* name, float anchorY) {
    GameObject* g = GameObject::Create(name, panel);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, anchorY}, {1, anchorY});
    rect->SetPivot({0.5f, anchorY});
    rect->SetSizeDelta({0, 110});
    rect->SetAnchoredPosition({0, 0});
    auto* image = g->AddComponent<engine::Image>();
    image->SetColor(engine::Color::black());
    image->SetRaycastTarget(false);
}

}  // namespace

GameObject* Build(engine::Transform& canvas) {
    GameObject* rig = GameObject::Create("CameraRigManager");
    auto* manager = rig->AddComponent<CameraRigManager>();

    GameObject* panel = GameObject::Create("PanelOutsideCamera", &canvas);
    auto* rect = panel->AddComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    Bar(panel->transform(), "BarTop", 1);
    Bar(panel->transform(), "BarBottom", 0);
    // The controls built on the same canvas before the rig (TouchControlsTemplate).
    auto* overlay = panel->AddComponent<OutsideCameraPanel>();
    // A control missing from the canvas is skipped, so the rig also builds without them.
    for (const char* name : {"LookArea", "PanelAim", "Crosshair"})
        if (engine::Transform* t = canvas.Find(name))
            overlay->HideWhileShown.emplace_back(t->gameObject());
    panel->SetActive(false);
    manager->Panel = panel;

    manager->CameraHostage = Camera(*rig, "CameraHostage", 20, {0, 2.5f, -5});
    manager->CameraHelicopter = Camera(*rig, "CameraHelicopter", 20, {0, 0, 0});
    manager->CameraHelicopterDeath = Camera(*rig, "CameraHelicopterDeath", 20, {0, 6, -14})->gameObject();
    manager->CameraBullet = Camera(*rig, "CameraBullet", 30, {0.4f, 0.3f, -1.2f});
    return rig;
}

}  // namespace CameraRigTemplate
