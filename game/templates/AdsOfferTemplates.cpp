/*
 * Assembles the panels for the follow-up offers and wires their parts into the components that run
 * them. The box offers and the item offers each share one pair of templates, which differ only in
 * the panel type, the slot type and the member list to fill. Every offer starts from an inactive
 * root, and the builders return the component so the caller can keep it and show it later. Buttons
 * reach their slot through a reference that is tested when the click arrives.
 */
#include "game/templates/AdsOfferTemplates.h"

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/templates/SceneKit.h"
#include "game/ui/ButtonNoEventUI.h"

namespace AdsOfferTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

const Color BoxClosed = Color::Hex(0x8d6e63);
const Color BoxOpen = Color::Hex(0x4e342e);
using SceneKit::Palette::Gold;

// Returns the text component instead of its object, since the slots and panels store the component
// to change the wording later.
engine::Text* Text(Transform* parent, const std::string& name, const std::string& text, Vector2 at,
                   Vector2 size, int fontSize) {
    return SceneKit::Label(parent, name, text, at, size, fontSize)->GetComponent<engine::Text>();
}

GameObject* Button(Transform* parent, const std::string& name, const std::string& caption, Vector2 at,
                   Vector2 size, std::function<void()> onClick) {
    GameObject* button = SceneKit::Button(parent, name, caption, at, size, std::move(onClick));
    button->AddComponent<ButtonNoEventUI>();
    return button;
}

engine::Image* Icon(Transform* parent, const std::string& name, const std::string& sprite, Vector2 at,
                    float size) {
    // The holder panel has zero alpha, so only the sprite is meant to be seen; with raycasts off
    // the icon does not take clicks meant for a button beneath it.
    GameObject* icon = SceneKit::Panel(parent, name, at, {size, size}, {1, 1, 1, 0});
    auto* image = icon->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetPreserveAspect(true);
    image->SetRaycastTarget(false);
    return image;
}

// Hands its argument back, so an object can be switched off inside the expression that builds it.
GameObject* Hidden(GameObject* g) {
    g->SetActive(false);
    return g;
}

template <class Panel>
Panel* OfferRoot(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    // The object is made inactive before the component is added, so an offer is hidden from the
    // start and has to be activated by whoever shows it.
    GameObject* root = SceneKit::Panel(parent, name, at, size, {0, 0, 0, 0});
    root->SetActive(false);
    return root->AddComponent<Panel>();
}

// One box: the closed lid with the prize on it, the opened box, the tick, and the free button with
// the watch-ad button drawn over it (the watch-ad face covers the free button once it shows).
template <class Slot>
Slot* Box(Transform* parent, int index, float x) {
    GameObject* g = SceneKit::Panel(parent, "Slot_" + std::to_string(index), {x, 0}, {270, 250},
                                    SceneKit::Palette::Slate);
    auto* slot = g->AddComponent<Slot>();
    Transform* t = g->transform();
    // The closed and the opened box share the same place and size. The opened one starts hidden,
    // and a slot that reveals its prize has to swap the two.
    GameObject* closed = SceneKit::Panel(t, "PanelBox", {0, 45}, {200, 120}, BoxClosed);
    SceneKit::Panel(closed->transform(), "Ribbon", {0, 0}, {36, 120}, Gold);
    Icon(closed->transform(), "Icon", "coin", {0, 0}, 70);
    GameObject* open = Hidden(SceneKit::Panel(t, "PanelResult", {0, 45}, {200, 120}, BoxOpen));
    Icon(open->transform(), "Icon", "coin", {-50, 0}, 80);
    slot->PanelBox = closed;
    slot->PanelResult = open;
    slot->TxtMoney = Text(t, "TxtMoney", "0", {0, -35}, {250, 50}, 40);
    slot->TickIcon = Hidden(Icon(t, "TickIcon", "tick", {100, 100}, 60)->gameObject());
    // The handler keeps an engine::Ref and not the raw pointer, and does nothing if the reference
    // is empty by the time of the click.
    slot->ButtonFree = Button(t, "ButtonFree", "FREE", {0, -90}, {230, 64}, [ref = engine::Ref<Slot>(slot)] {
        if (ref)
            ref->OnClickFree();
    });
    slot->ButtonWatchAds = WatchAds(t, "WatchAds", "OPEN", {0, -90}, {230, 64});
    // This hides the inner button object that carries the component, while its "WatchAds" holder
    // stays active. Showing the button therefore means activating the component's own object, not
    // the holder.
    slot->ButtonWatchAds->gameObject()->SetActive(false);
    return slot;
}

// The pointer to member says which vector of the panel receives the slots, which lets one template
// serve panels whose lists have different names. Slot must offer the members that Box fills and an
// OnClickFree method.
template <class Panel, class Slot>
Panel* Boxes(Transform* parent, const std::string& name, Vector2 at,
             std::vector<engine::Ref<Slot>> Panel::*slots) {
    auto* panel = OfferRoot<Panel>(parent, name, at, {900, 260});
    Transform* t = panel->transform();
    Text(t, "TxtBestCaption", "BEST PRIZE", {-360, 150}, {260, 44}, 30);
    panel->TxtBestPrize = Text(t, "TxtBestPrize", "0", {-200, 150}, {140, 44}, 32);
    // Centres fall at -300, 0 and 300. With boxes 270 wide that leaves gaps of 30 and keeps the
    // row, from -435 to 435, inside the 900 of the panel.
    for (int i = 0; i < BoxCount; ++i) (panel->*slots).push_back(Box<Slot>(t, i, -300.0f + 300.0f * i));
    return panel;
}

template <class Slot>
Slot* ItemSlot(Transform* parent, int index, float x) {
    GameObject* g = SceneKit::Panel(parent, "Slot_" + std::to_string(index), {x, 0}, {270, 250},
                                    SceneKit::Palette::Slate);
    auto* slot = g->AddComponent<Slot>();
    Transform* t = g->transform();
    // Only the atlas's address is stored, so the atlas has to outlive the slot.
    slot->Atlas = &engine::ProceduralIcons::Atlas();
    slot->Icon = Icon(t, "Icon", "white", {0, 45}, 140);
    Icon(t, "IconCoin", "coin", {-70, -45}, 40);
    slot->TxtPrice = Text(t, "TxtPrice", "0", {20, -45}, {160, 44}, 34);
    slot->ButtonBuy = Button(t, "ButtonBuy", "BUY", {0, -95}, {200, 56}, [ref = engine::Ref<Slot>(slot)] {
        if (ref)
            ref->OnClickBuy();
    });
    // The label is centred where the buy button is, so a slot should show one or the other; it
    // starts with the button.
    GameObject* equipped = SceneKit::Label(t, "Equipped", "EQUIPPED", {0, -95}, {240, 56}, 32);
    equipped->GetComponent<engine::Text>()->SetColor(Gold);
    slot->Equipped = Hidden(equipped);
    return slot;
}

template <class Offer, class Slot>
Offer* Items(Transform* parent, const std::string& name, Vector2 at,
             std::vector<engine::Ref<Slot>> Offer::*slots) {
    auto* offer = OfferRoot<Offer>(parent, name, at, {900, 260});
    // Slots are appended from left to right, so an index in the offer's list is also the position
    // in the row.
    for (int i = 0; i < ItemSlotCount; ++i)
        (offer->*slots).push_back(ItemSlot<Slot>(offer->transform(), i, -300.0f + 300.0f * i));
    return offer;
}

}  // namespace

ButtonWatchAds* WatchAds(Transform* parent, const std::string& group, const std::string& caption, Vector2 at,
                         Vector2 size) {
    // Two nested objects of equal size allow two independent switches: the outer group can be
    // hidden as a whole, while the inner button is turned on and off by its own object.
    GameObject* holder = SceneKit::Panel(parent, group, at, size, {0, 0, 0, 0});
    GameObject* button = SceneKit::Panel(holder->transform(), "ButtonWatchAds", {0, 0}, size, {0, 0, 0, 0});
    auto* watch = button->AddComponent<ButtonWatchAds>();
    GameObject* face = SceneKit::Panel(button->transform(), "Panel", {0, 0}, size, SceneKit::Palette::Green);
    // Everything scales with the button's height. At 420 by 110 the font is 44, the caption is 354
    // wide and shifted 33 to the right, and the icon is 70.4 across and centred at -155. Casting
    // drops fractions, so a height of 64 gives font 25.
    const int fontSize = static_cast<int>(size.y * 0.4f);
    Text(face->transform(), "Text", caption, {size.y * 0.3f, 0}, {size.x - size.y * 0.6f, size.y}, fontSize);
    Icon(face->transform(), "Icon", "advertisement", {-(size.x - size.y) * 0.5f, 0}, size.y * 0.64f);
    GameObject* loading =
        SceneKit::Panel(button->transform(), "Loading", {0, 0}, size, SceneKit::Palette::Track);
    Text(loading->transform(), "Text", "NO VIDEO", {0, 0}, size, static_cast<int>(size.y * 0.36f));
    // The loading face shows until the button's first check finds an advertisement ready.
    face->SetActive(false);
    watch->Panel = face;
    watch->Loading = loading;
    return watch;
}

Ads_Prize* BuildPrize(Transform* parent, Vector2 at) {
    return Boxes<Ads_Prize, AdsPrizeSlot>(parent, "AdsPrize", at, &Ads_Prize::PrizeSlots);
}

Ads_Boss* BuildBoss(Transform* parent, Vector2 at) {
    return Boxes<Ads_Boss, AdsBossSlot>(parent, "AdsBoss", at, &Ads_Boss::BossSlots);
}

Ads_Gun* BuildGun(Transform* parent, Vector2 at) {
    return Items<Ads_Gun, AdsGunSlot>(parent, "AdsGun", at, &Ads_Gun::GunList);
}

Ads_Scope* BuildScope(Transform* parent, Vector2 at) {
    return Items<Ads_Scope, AdsScopeSlot>(parent, "AdsScope", at, &Ads_Scope::ScopeList);
}

Ads_Grip* BuildGrip(Transform* parent, Vector2 at) {
    return Items<Ads_Grip, AdsGripSlot>(parent, "AdsGrip", at, &Ads_Grip::GripList);
}

Ads_HelicopterClaim* BuildHelicopterClaim(Transform* parent, Vector2 at) {
    auto* claim = OfferRoot<Ads_HelicopterClaim>(parent, "AdsHelicopterClaim", at, {1000, 560});
    Transform* t = claim->transform();
    SceneKit::Panel(t, "Background", {0, 0}, {1000, 560}, SceneKit::Palette::Dialog);
    GameObject* title = SceneKit::Label(t, "Title", "NEW HELICOPTER!", {0, 230}, {900, 80}, 56);
    title->GetComponent<engine::Text>()->SetColor(Gold);
    claim->Helicopter = Icon(t, "Helicopter", "helicopter_1", {0, 40}, 260);
    GameObject* owned = SceneKit::Label(t, "Equipped", "OWNED", {0, -90}, {300, 60}, 44);
    owned->GetComponent<engine::Text>()->SetColor(Gold);
    // This panel keeps the label's transform, where the item slots keep the object itself.
    claim->Equipped = Hidden(owned)->transform();
    claim->ButtonWatchAds = WatchAds(t, "WatchAdsClaim", "CLAIM", {0, -160}, {420, 100});
    // Starts hidden, so the claim has to reveal it before the offer can be declined. It spans -277
    // to -213, just under the claim button's lower edge at -210 and just above the background's at
    // -280.
    claim->ButtonNoThanks = Hidden(Button(t, "ButtonNoThanks", "NO THANKS", {0, -245}, {320, 64},
                                          [ref = engine::Ref<Ads_HelicopterClaim>(claim)] {
                                              if (ref)
                                                  ref->OnClickNoThanks();
                                          }));
    return claim;
}

}  // namespace AdsOfferTemplates
