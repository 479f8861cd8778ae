/*
 * Small factories from which the templates assemble interface and 3D objects. Most of the
 * interface side rests on Panel: labels, buttons, icons and popup bodies are panels with further
 * components added, so its rule about clear colours reaches them too. A dialog is made by Root and
 * then Popup, which needs the RectTransform that Root provides. On the 3D side, MeshChild places a
 * new child and leaves the drawing to Draw. The functions keep no state of their own.
 */
#include "game/templates/SceneKit.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/PopupBase.h"

namespace SceneKit {

using engine::GameObject;
using engine::Vector2;

// Made without a parent, so it stands at the top of the scene. The sorting order decides which of
// several canvases lies in front.
engine::GameObject* ScreenCanvas(const std::string& name, int sortingOrder) {
    GameObject* g = GameObject::Create(name);
    g->AddComponent<engine::RectTransform>();
    g->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return g;
}

// An image is added only if the colour's alpha is above zero. Passing {0, 0, 0, 0} gives a bare
// layout object that draws nothing, and asking it for an Image finds none.
engine::GameObject* Panel(engine::Transform* parent, const std::string& name, Vector2 position, Vector2 size,
                          engine::Color color) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    if (color.a > 0)
        g->AddComponent<engine::Image>()->SetColor(color);
    return g;
}

engine::GameObject* FullPanel(engine::Transform* parent, const std::string& name, engine::Color color) {
    GameObject* g = Panel(parent, name, {0, 0}, {0, 0}, color);
    auto* rect = g->GetComponent<engine::RectTransform>();
    // Anchored to the parent's opposite corners, the size delta means the difference from the
    // parent's size, so zero makes both the same size and the panel follows when the parent
    // changes.
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    rect->SetAnchoredPosition({0, 0});
    return g;
}

// The clear colour leaves the text as the one thing drawn, and with raycasts off a click goes
// through to the button below.
engine::GameObject* Label(engine::Transform* parent, const std::string& name, const std::string& text,
                          Vector2 position, Vector2 size, int fontSize) {
    GameObject* g = Panel(parent, name, position, size, {0, 0, 0, 0});
    auto* label = g->AddComponent<engine::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetAlignment(engine::TextAnchor::MiddleCenter);
    label->SetRaycastTarget(false);
    return g;
}

// The opaque colour matters: it makes Panel add the image that is drawn and receives the click.
// The caption's font is 0.42 of the height, cut to a whole number, so a button 110 high gets size
// 46. The caption child must keep the name "Text", since callers look it up.
engine::GameObject* Button(engine::Transform* parent, const std::string& name, const std::string& caption,
                           Vector2 position, Vector2 size, std::function<void()> onClick) {
    GameObject* g = Panel(parent, name, position, size, {0.95f, 0.62f, 0.12f, 1});
    g->AddComponent<engine::Button>()->onClick += std::move(onClick);
    g->AddComponent<ButtonNoEventUI>();
    GameObject* text = Label(g->transform(), "Text", caption, {0, 0}, size, static_cast<int>(size.y * 0.42f));
    text->GetComponent<engine::Text>()->SetFontStyle(engine::FontStyle::Bold);
    return g;
}

// The same as Label, but hands back the component, for callers that go on to change the text.
engine::Text* Text(engine::Transform* parent, const std::string& name, const std::string& text,
                   Vector2 position, Vector2 size, int fontSize) {
    return Label(parent, name, text, position, size, fontSize)->GetComponent<engine::Text>();
}

engine::GameObject* Icon(engine::Transform* parent, const std::string& name, std::string_view sprite,
                         Vector2 position, float size, engine::Color color) {
    // Zero alpha here keeps Panel from adding an image, so the icon's own image below is not a
    // second one.
    GameObject* icon = Panel(parent, name, position, {size, size}, {1, 1, 1, 0});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return icon;
}

// The size is in canvas units, and the scale turns them into world units: 200 by 100 at 0.01 is 2
// by 1 in the scene.
GameObject* WorldCanvas(GameObject& parent, const std::string& name, engine::Vector3 at, Vector2 size,
                        float scale) {
    GameObject* g = GameObject::Create(name, parent.transform());
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalScale(engine::Vector3::one() * scale);
    g->AddComponent<engine::Canvas>()->SetRenderMode(engine::RenderMode::WorldSpace);
    g->AddComponent<engine::RectTransform>()->SetSizeDelta(size);
    return g;
}

// Four layers are stacked in order of creation: back, fill, hole and mark. The hole covers the
// middle of the filled disc and so makes it a ring; at size 100 the hole is 68 across and the ring
// 16 wide, with a mark of 50 inside. The caller gets the fill image back to drive it.
Dial CountdownDial(GameObject& canvas, const DialLook& look) {
    GameObject* icon = GameObject::Create("Icon", canvas.transform());
    icon->AddComponent<engine::RectTransform>()->SetSizeDelta({look.Size, look.Size});
    engine::Transform* t = icon->transform();
    Icon(t, "Back", "circle", {0, 0}, look.Size, engine::Color::Hex(0x000000, 0.55f));
    auto* fill = Icon(t, "Fill", "circle", {0, 0}, look.Size, look.Ring)->GetComponent<engine::Image>();
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Radial360);
    // Filling starts at the top and runs clockwise, so an amount of 0.25 reaches three o'clock. It
    // begins at zero, with no ring showing.
    fill->SetFillOrigin(engine::FillOrigin::RadialTop);
    fill->SetFillClockwise(true);
    fill->SetFillAmount(0);
    Icon(t, "Hole", "circle", {0, 0}, look.Size * 0.68f, Palette::Faded(Palette::Slate, 0.9f));
    Icon(t, look.MarkName, look.MarkSprite, {0, 0}, look.Size * 0.5f, look.MarkColor);
    return {icon, fill};
}

// Turns an object from Root into a dialog. The root is stretched over its parent so that the fade
// covers the whole canvas. Fade and body start inactive and are left for PopupBase to show.
// Without dim, no fade is made and popup->Fade is not set.
PopupBase* Popup(GameObject* root, Vector2 bodySize, bool dim) {
    auto* rect = root->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* popup = root->AddComponent<PopupBase>();
    if (dim) {
        // Made before the body, so it lies behind it. Its colour must have some alpha, or
        // FullPanel would add no image to fade.
        GameObject* fade = FullPanel(root->transform(), "Fade", {0, 0, 0, 1});
        fade->SetActive(false);
        popup->Fade = fade->transform();
    }
    GameObject* body =
        Panel(root->transform(), "PanelMain", {0, 0}, bodySize, Palette::Faded(Palette::Dialog, 0.96f));
    body->SetActive(false);
    popup->PanelMain = body->transform();
    popup->FadeValue = 0.75f;
    popup->TweenType = PopupTweenType::Scale;
    popup->Time = 0.3f;
    // The body scales between 0.6 and 1. OutBack goes slightly past full size before it settles,
    // and InBack mirrors that on the way out.
    popup->Stats = {{0.6f, 0.6f, 0.6f}, {1, 1, 1}};
    popup->CurveShow = engine::Ease::OutBack;
    popup->CurveHide = engine::Ease::InBack;
    return popup;
}

// Has no size and no image of its own; Popup stretches it later.
GameObject* Root(engine::Transform& canvas, const std::string& name) {
    return Panel(&canvas, name, {0, 0}, {0, 0}, {0, 0, 0, 0});
}

// An empty title or an empty handler leaves out its part. For a body of 1000 by 700 with a close
// button, the title sits at y 270 and is 780 wide, and the button is centred at (430, 280);
// without the button the title may take 940.
void FrameTop(engine::Transform& body, Vector2 bodySize, const std::string& title,
              std::function<void()> onClose) {
    const float top = bodySize.y * 0.5f - 80;
    // The title keeps clear of the close button on both sides, so it stays centred.
    const float width = bodySize.x - (onClose ? 220.0f : 60.0f);
    if (!title.empty())
        Text(&body, "Title", title, {0, top}, {width, 100}, 64)->SetFontStyle(engine::FontStyle::Bold);
    // The handler is moved away here, so the width above has to be worked out first, while it can
    // still be tested.
    if (onClose)
        Button(&body, "ButtonClose", "X", {bodySize.x * 0.5f - 70, bodySize.y * 0.5f - 70}, {90, 90},
               std::move(onClose));
}

// Materials are shared pointers: the rig's one sleeve material serves four limbs, so a change to
// it would show on all of them.
engine::MeshRenderer* Draw(GameObject& g, std::shared_ptr<engine::Mesh> mesh,
                           std::vector<std::shared_ptr<engine::Material>> materials) {
    auto* renderer = g.AddComponent<engine::MeshRenderer>();
    renderer->SetMesh(std::move(mesh));
    renderer->SetSharedMaterials(std::move(materials));
    return renderer;
}

// Position and angles are local to the parent. No layer is set, so callers that draw by layer must
// set it on the result.
GameObject* MeshChild(GameObject& parent, const std::string& name, std::shared_ptr<engine::Mesh> mesh,
                      std::vector<std::shared_ptr<engine::Material>> materials, engine::Vector3 at,
                      engine::Vector3 euler) {
    GameObject* g = GameObject::Create(name, parent.transform());
    g->transform()->SetLocalPosition(at);
    g->transform()->SetLocalEulerAngles(euler);
    Draw(*g, std::move(mesh), std::move(materials));
    return g;
}

// The player rig tags its own camera the same way, so a scene that used both would have two
// objects under that tag.
engine::GameObject* MainCamera(engine::Vector3 position, engine::Vector3 euler) {
    GameObject* g = GameObject::Create("Main Camera");
    g->SetTag("MainCamera");
    g->transform()->SetPositionAndRotation(position, engine::Quaternion::Euler(euler));
    g->AddComponent<engine::Camera>();
    return g;
}

// Takes no position, because a directional light shines the same everywhere and only its rotation
// counts.
engine::GameObject* Sun(engine::Vector3 euler, engine::Color color, float intensity) {
    GameObject* g = GameObject::Create("Directional Light");
    g->transform()->SetRotation(engine::Quaternion::Euler(euler));
    auto* light = g->AddComponent<engine::Light>(engine::LightType::Directional);
    light->SetColor(color);
    light->SetIntensity(intensity);
    return g;
}

}  // namespace SceneKit
