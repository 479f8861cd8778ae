/*
 * Builds the objects that scenes have in common, each call returning the new object so the caller
 * can add to it or keep it. The interface pieces are layered: a full panel, a label and a button
 * each start as a plain panel and then adjust it, and a button also holds a label for its caption.
 * Nothing is kept between calls, so a repeated call makes a second object under the same name.
 */
#include "game/scenes/SceneKit.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace SceneKit {

using engine::GameObject;
using engine::Vector2;

engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return g;
}

engine::GameObject* Panel(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                          engine::Color color) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    // With zero alpha no image is added at all, so the object is a bare rectangle to which a
    // caller can still give its own graphic.
    if (color.a > 0)
        g->AddComponent<engine::Image>()->SetColor(color);
    return g;
}

engine::GameObject* FullPanel(engine::Transform* parent, const std::string& name, engine::Color color) {
    GameObject* g = Panel(parent, name, {0, 0}, {0, 0}, color);
    auto* rect = g->GetComponent<engine::RectTransform>();
    // With the anchors on opposite corners the size delta is measured against the parent's size,
    // so zero means exactly as large as the parent.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return g;
}

engine::GameObject* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                          Vector2 position, Vector2 size, int fontSize) {
    GameObject* g = Panel(parent, name, position, size, {0, 0, 0, 0});
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Otherwise the text would take the clicks meant for what lies beneath it, such as the button
    // it captions.
    label->SetRaycastTarget(false);
    return g;
}

engine::GameObject* Button(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject* g = Panel(parent, name, position, size, {0.95f, 0.62f, 0.12f, 1});
    g->AddComponent<engine::Button>()->onClick += std::move(onClick);
    // The font follows the button's height, cut to a whole number: a height of 110 gives 46.2, so
    // 46.
    GameObject* text = Label(g->transform(), "Text", caption, {0, 0}, size, static_cast<int>(size.y * 0.42f));
    text->GetComponent<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
    return g;
}

engine::GameObject* MainCamera(engine::Vector3 position, engine::Vector3 euler) {
    GameObject* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
    g->AddComponent<engine::Camera>();
    return g;
}

engine::GameObject* Sun(engine::Vector3 euler, engine::Color color, float intensity) {
    GameObject* g = GameObject::Create("Directional Light");
    // Only the rotation is set, since a directional light shines the same way wherever it stands.
    g->transform()->SetRotation(engine::Quaternion::Euler(euler));
    auto* light = g->AddComponent<engine::Light>(engine::LightType::Directional);
    light->SetColor(color);
    light->SetIntensity(intensity);
    return g;
}

}  // namespace SceneKit
