/*
 * Builds the ad's object tree once and forwards the public calls to the AdScreenView on its root,
 * which keeps the open state and the timing. Open sets the card's colour and icon here, then lets
 * Begin write the texts and start the countdown. The queries, Close and Click use only a view that
 * already exists, so before the first Open they answer false or do nothing.
 */
#include "sdk/AdScreen.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "sdk/AdScreenView.h"

namespace sdk {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

GameObject* Box(Transform* parent, const std::string& name, Vector2 at, Vector2 size, Color color) {
    GameObject* g = GameObject::Create(name, parent);
    auto* rect = g->AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(at);
    // A fully transparent colour gives a bare rect with no Image, which is how Label gets its
    // holder. Callers that fetch the Image from the result must pass a colour with some alpha.
    if (color.a > 0)
        g->AddComponent<engine::Image>()->SetColor(color);
    return g;
}

engine::Text* Label(Transform* parent, const std::string& name, Vector2 at, Vector2 size, int fontSize,
                    bool bold = false) {
    GameObject* g = Box(parent, name, at, size, {0, 0, 0, 0});
    auto* text = g->AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    if (bold)
        text->SetFontStyle(engine::FontStyle::Bold);
    return text;
}

engine::Ref<AdScreenView>& Live() {
    static engine::Ref<AdScreenView> view;
    return view;
}

// Built on first use and kept above the scenes; a destroyed one (the engine reset between tests) is
// built again.
AdScreenView* View() {
    if (AdScreenView* view = Live().Get())
        return view;
    GameObject* root = GameObject::Create(AdScreen::ObjectName);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::Canvas>()->SetSortingOrder(30000);
    auto* view = root->AddComponent<AdScreenView>();
    Transform* t = root->transform();

    // The backdrop takes every touch that misses the card and the close button.
    GameObject* dim = Box(t, "Backdrop", {0, 0}, {0, 0}, Color::Hex(0x0b0f14));
    auto* dimRect = dim->GetComponent<engine::RectTransform>();
    // Anchors in opposite corners with a zero size delta stretch the backdrop to its parent's full
    // size, so it needs no fixed dimensions like the other boxes.
    dimRect->SetAnchors({0, 0}, {1, 1});
    dimRect->SetSizeDelta({0, 0});

    GameObject* card = Box(t, "Card", {0, -20}, {1180, 760}, Color::Hex(0x1565c0));
    card->AddComponent<engine::Button>()->onClick += [] { AdScreen::Click(); };
    Transform* c = card->transform();
    GameObject* icon = Box(c, "Icon", {0, 120}, {300, 300}, {1, 1, 1, 1});
    auto* image = icon->GetComponent<engine::Image>();
    // The icon, the labels and the call-to-action box are not raycast targets, so a tap on them
    // lands on the card beneath, whose button reports the click.
    image->SetRaycastTarget(false);
    image->SetPreserveAspect(true);
    view->TxtHeadline = Label(c, "TxtHeadline", {0, -110}, {1100, 110}, 72, true);
    view->TxtBody = Label(c, "TxtBody", {0, -210}, {1100, 80}, 40);
    GameObject* cta = Box(c, "CallToAction", {0, -310}, {460, 90}, Color::Hex(0xffc107));
    cta->GetComponent<engine::Image>()->SetRaycastTarget(false);
    engine::Text* ctaText = Label(cta->transform(), "Text", {0, 0}, {460, 90}, 42, true);
    ctaText->SetText("LEARN MORE");
    ctaText->SetColor(Color::Hex(0x212121));

    view->TxtFormat = Label(t, "TxtFormat", {-720, 480}, {420, 70}, 34);
    view->TxtCountdown = Label(t, "TxtCountdown", {640, 480}, {420, 70}, 38, true);
    GameObject* close = Box(t, AdScreen::CloseButtonName, {880, 480}, {110, 110}, Color::Hex(0xeceff1));
    close->AddComponent<engine::Button>()->onClick += [] { AdScreen::Close(); };
    engine::Text* cross = Label(close->transform(), "Text", {0, 0}, {110, 110}, 64, true);
    cross->SetText("X");
    cross->SetColor(Color::Hex(0x212121));
    // Stays hidden until the view time is over; Begin hides it again for each later ad, because
    // the same objects are reused.
    close->SetActive(false);

    view->Card = card;
    view->ButtonClose = close;
    // The tree waits inactive between ads: Begin activates the root and the view's End deactivates
    // it.
    root->SetActive(false);
    engine::DontDestroyOnLoad(root);
    Live() = view;
    return view;
}

}  // namespace

bool AdScreen::Open(const AdCreative& creative, double viewSeconds, Handlers handlers, double leaveAfter) {
    AdScreenView* view = View();
    // The refusal comes before anything is touched, so the running ad keeps its card, texts and
    // handlers. The handlers passed to the refused call are dropped without being called.
    if (view->IsOpen())
        return false;
    if (GameObject* card = view->Card.Get()) {
        card->GetComponent<engine::Image>()->SetColor(creative.Tint);
        // Looked up by name, so this must match the name given to the icon box in View; after a
        // rename the old sprite would silently stay.
        if (engine::Transform* icon = card->transform()->Find("Icon"))
            icon->gameObject()->GetComponent<engine::Image>()->SetSprite(
                engine::ProceduralIcons::Get(creative.Icon));
    }
    // Comes last because Begin activates the screen, so the card already has its new colour and
    // icon when it appears.
    view->Begin(creative, viewSeconds, std::move(handlers), leaveAfter);
    return true;
}

bool AdScreen::IsOpen() {
    AdScreenView* view = Live().Get();
    return view && view->IsOpen();
}

bool AdScreen::CanClose() {
    AdScreenView* view = Live().Get();
    return view && view->CanClose();
}

void AdScreen::Close() {
    if (AdScreenView* view = Live().Get())
        view->Close();
}

void AdScreen::Click() {
    if (AdScreenView* view = Live().Get())
        view->Click();
}

}  // namespace sdk
