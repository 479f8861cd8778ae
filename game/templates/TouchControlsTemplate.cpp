/*
 * Builds the touch controls as a tree of rectangles under one canvas and connects their components
 * by assigning fields directly. Rect makes every node, while Picture, Caption and Shape put images
 * or text on such nodes. Build first has BuildScopeView lay down the sight picture, then adds the
 * look area, the fire panel, the crosshair and the hit marker. Siblings created later are drawn
 * over earlier ones, so the order of the calls is also the order of the layers.
 */
#include "game/templates/TouchControlsTemplate.h"

#include <string>

#include "engine/input/LookStick.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Crosshair.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/player/ScopeView.h"
#include "game/player/TouchControlsVisibility.h"
#include "game/ui/HitMarker_UI.h"
#include "game/ui/PanelAim_UI.h"

namespace TouchControlsTemplate {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The anchors decide what `size` means. With both anchors at one point it is the size itself; with
// anchors {0, 0} and {1, 1} it is added to the parent's span, so a zero size fills the parent
// exactly.
GameObject* Rect(engine::Transform* parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax,
                 Vector2 position, Vector2 size) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return g;
}

// Leaves the image's raycast setting alone. The fire, aim and grenade circles rely on that to
// receive touches, while purely decorative callers switch it off on the returned image.
engine::Image* Picture(GameObject& g, const char* sprite, Color color) {
    auto* image = g.AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    return image;
}

// Stretched over the whole parent and closed to raycasts, so a finger on the lettering still
// reaches the button underneath.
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

// A decorative piece placed from the parent's centre; it never takes a touch.
GameObject* Shape(engine::Transform* parent, const char* name, const char* sprite, Color color, Vector2 at,
                  Vector2 size) {
    GameObject* g = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, at, size);
    Picture(*g, sprite, color)->SetRaycastTarget(false);
    return g;
}

// A cross of fine lines over the tube's opening with heavy posts toward its edge; range dots along
// the lines for the mil-dot kind.
GameObject* Cross(engine::Transform* parent, const char* name, float aperture, bool dots) {
    // Zero size and centred, so each offset below is measured from the middle of the sight.
    GameObject* cross = Rect(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    engine::Transform* c = cross->transform();
    const Color ink{0.02f, 0.02f, 0.02f, 1};
    const float r = aperture * 0.5f;
    Shape(c, "Horizontal", "white", ink, {0, 0}, {aperture, 2});
    Shape(c, "Vertical", "white", ink, {0, 0}, {2, aperture});
    for (float side : {-1.0f, 1.0f}) {
        // Each post is centred at 0.72 r and is 0.56 r long, so it covers 0.44 r to r. For an
        // aperture of 1058.4, r is 529.2 and the post runs from about 233 to 529, ending exactly
        // where the fine line ends.
        Shape(c, "PostH", "white", ink, {side * r * 0.72f, 0}, {r * 0.56f, 9});
        Shape(c, "PostV", "white", ink, {0, side * r * 0.72f}, {9, r * 0.56f});
    }
    if (dots) {
        for (int i = 1; i <= 4; ++i) {
            // Dots sit at 0.1 r to 0.4 r, so the outermost stays clear of the posts, which begin
            // at 0.44 r. Adding a fifth would put it on a post.
            const float d = static_cast<float>(i) * r * 0.1f;
            for (float side : {-1.0f, 1.0f}) {
                Shape(c, "Dot", "circle", ink, {side * d, 0}, {7, 7});
                Shape(c, "Dot", "circle", ink, {0, side * d}, {7, 7});
            }
        }
    }
    return cross;
}

// The sight picture of ScopeView, drawn under the controls: a soft dark edge for open sights, a
// round tube (black beyond it to the screen's sides) for magnifying scopes, and one reticle per kind.
void BuildScopeView(engine::Transform& canvas) {
    // ScopeView sits on the root, which stays active; only the picture below it is switched off at
    // the end.
    GameObject* root = Rect(&canvas, "ScopeView", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* view = root->AddComponent<ScopeView>();
    GameObject* picture = Rect(root->transform(), "Picture", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    auto* group = picture->AddComponent<engine::CanvasGroup>();
    // The picture covers the whole screen, so it has to let touches through to the controls.
    group->SetBlocksRaycasts(false);
    group->SetInteractable(false);
    view->Group = group;
    engine::Transform* p = picture->transform();
    // The canvas is 1080 units tall whatever the screen's width; the round parts are squares of that
    // height, the bars beyond them reach past any screen's sides.
    constexpr float Height = 1080.0f;
    GameObject* vignette = Rect(p, "Vignette", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Shape(vignette->transform(), "Edge", "vignette", Color{1, 1, 1, 0.85f}, {0, 0},
          {Height * 1.9f, Height * 1.15f});
    view->Vignette = vignette;
    GameObject* tube = Rect(p, "Tube", {0, 0}, {1, 1}, {0, 0}, {0, 0});
    Shape(tube->transform(), "Ring", "scope_ring", Color::white(), {0, 0}, {Height, Height});
    // A bar is 2160 wide with its centre 1620 from the middle, so it spans 540 to 2700. Its inner
    // edge meets the ring's square, whose half width is 540, without a gap.
    for (float side : {-1.0f, 1.0f})
        Shape(tube->transform(), "Side", "white", Color::black(), {side * Height * 1.5f, 0},
              {Height * 2.0f, Height});
    view->Tube = tube;

    const Color red{1.0f, 0.15f, 0.1f, 0.95f};
    GameObject* iron = Rect(p, "Iron", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    // The dark disc comes first, so the white dot lies over it and leaves a rim of 5 units that
    // shows against bright scenery.
    Shape(iron->transform(), "Outline", "circle", Color{0, 0, 0, 0.7f}, {0, 0}, {26, 26});
    Shape(iron->transform(), "Dot", "circle", Color::white(), {0, 0}, {16, 16});
    GameObject* dot = Rect(p, "Dot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Shape(dot->transform(), "Dot", "circle", red, {0, 0}, {16, 16});
    GameObject* holo = Rect(p, "Holo", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    Shape(holo->transform(), "Ring", "ring", red, {0, 0}, {150, 150});
    Shape(holo->transform(), "Dot", "circle", red, {0, 0}, {9, 9});
    // The position in this list is the only key handed over with a reticle, so reordering the
    // entries changes what an index selects.
    view->Reticles = {iron, dot, holo, Cross(p, "Cross", Height * 0.98f, false),
                      Cross(p, "MilDot", Height * 0.98f, true)};
    // Reticles and tube start hidden one by one, but the vignette is hidden only through its
    // parent. Activating the picture alone therefore shows the open-sight edge without a reticle.
    for (const auto& reticle : view->Reticles) reticle->SetActive(false);
    tube->SetActive(false);
    picture->SetActive(false);
}

}  // namespace

// The scope picture must come first, or its black bars would cover the buttons.
GameObject* Build(engine::Transform& canvas) {
    BuildScopeView(canvas);
    // The left of the screen turns the view.
    GameObject* lookArea = Rect(&canvas, "LookArea", {0, 0}, {0.55f, 1}, {0, 0}, {0, 0});
    // Fully transparent and closed to raycasts: the image neither shows nor takes touches. The
    // stick learns its area from the rectangle source below.
    Picture(*lookArea, "white", Color{1, 1, 1, 0.0f})->SetRaycastTarget(false);
    auto* stick = lookArea->AddComponent<engine::LookStick>();
    // Held by the lambda and tested on each call, so a null reference yields an empty rectangle
    // and no corner is read.
    engine::Ref<engine::RectTransform> lookRect = lookArea->GetComponent<engine::RectTransform>();
    stick->SetScreenRectSource([lookRect] {
        if (!lookRect)
            return engine::Rect{};
        // Corners 0 and 2 are opposite, the lowest and the highest, so their difference gives
        // width and height. They are read afresh on each call, which lets the stick follow the
        // area when PanelAim_UI moves it to the other side.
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
    auto* touchOnly = panel->AddComponent<TouchControlsVisibility>();
    // The group covers the fire, aim and grenade controls together. The look area, crosshair and
    // hit marker hang from the canvas and are outside it.
    touchOnly->Group = panel->AddComponent<engine::CanvasGroup>();

    GameObject* fire = Rect(panel->transform(), "FireArea", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -40}, {400, 400});
    Picture(*fire, "circle", Color{1, 0.35f, 0.25f, 0.35f});
    Caption(*fire, "FIRE", 64);
    fire->AddComponent<PlayerTouchToFire>();

    // This button's square overlaps the corner of the fire area's square by 55 by 35 units, though
    // the circles do not touch. Being created after the fire area, the button lies on top there.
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
    // The count and its label start from the same constant, so the number shown agrees with the
    // number held.
    grenade->NumberGrenade = Grenades;
    grenade->TxtNumberGrenade = Caption(*grenadeButton, std::to_string(Grenades), 56);

    GameObject* crosshair = Rect(&canvas, "Crosshair", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* icon = Rect(crosshair->transform(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {64, 64});
    Picture(*icon, "crosshair", Color::white())->SetRaycastTarget(false);
    // The component is on the parent and the picture on a child, so hiding the icon does not
    // deactivate the object that carries Crosshair.
    crosshair->AddComponent<Crosshair>()->Icon = icon;

    // Over the crosshair and the sight picture alike: a hit reads whether aiming or not.
    GameObject* marker = Rect(&canvas, "HitMarker", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    GameObject* markerIcon = Rect(marker->transform(), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {72, 72});
    auto* markerImage = Picture(*markerIcon, "hit_marker", Color::white());
    markerImage->SetRaycastTarget(false);
    marker->AddComponent<HitMarker_UI>()->Icon = markerImage;
    return panel;
}

}  // namespace TouchControlsTemplate
