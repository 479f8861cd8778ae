/*
 * Builds the menu's popups: the weapon shop, the try-a-gun offer, the helicopter and outfit
 * lockers, the rating dialog and the settings panel. Each builder makes the objects, adds the
 * scripts and fills their public fields, leaving optional parts hidden for those scripts to show.
 * Slots are made from the size of a catalogue or shop list at the moment of building, so their
 * number is fixed from then on. Templates cover the near-identical parts, with pointers to members
 * selecting the field to fill where the scripts differ. Most click handlers look their popup up
 * when clicked instead of keeping a pointer.
 */
#include "game/templates/MenuPopupTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/models/GripModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/OutFitModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/templates/AdsOfferTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/templates/SettingsTemplate.h"
#include "game/ui/Animation_UI.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/GripDetails_UI.h"
#include "game/ui/GripSlot.h"
#include "game/ui/GunDetails_UI.h"
#include "game/ui/GunSlot.h"
#include "game/ui/MenuManager.h"
#include "game/ui/PopupHelicopter.h"
#include "game/ui/PopupOutFit.h"
#include "game/ui/PopupRate.h"
#include "game/ui/PopupSetting.h"
#include "game/ui/PopupTryGun.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/RotateItem.h"
#include "game/ui/ScopeDetails_UI.h"
#include "game/ui/ScopeSlot.h"
#include "game/ui/ShopRules.h"
#include "game/ui/TabButton.h"
#include "game/ui/TabContentGrip.h"
#include "game/ui/TabContentGun.h"
#include "game/ui/TabContentScope.h"
#include "game/ui/TabManager.h"

namespace MenuPopupTemplates {

namespace {

using engine::Color;
using engine::GameObject;
using engine::ProceduralIcons;
using engine::Transform;
using engine::Vector2;
using SceneKit::Button;
using SceneKit::Icon;
using SceneKit::Popup;
using SceneKit::Root;
using SceneKit::Text;
using SceneKit::Palette::Gold;
using SceneKit::Palette::Muted;
using SceneKit::Palette::Steel;

// Slots sit in a grid of `columns`, left to right then top to bottom, centred on the content.
constexpr Vector2 SlotSize{180, 150};
// Both steps are the slot size plus 16, the gap between neighbours.
constexpr Vector2 SlotStep{196, 166};
// Five slots take 4 * 196 + 180 = 964 units, which fits the 1000-wide tab content; a sixth column
// would not.
constexpr int Columns = 5;

// Centres the grid on the widest row it has, so a short last row stays aligned to the left. With 7
// slots and top 230, index 6 is column 1 of row 1: x = (1 - 2) * 196 = -196 and y = 230 - 166 =
// 64. With only 3 slots, index 0 also starts at -196, because three columns are centred instead of
// five.
Vector2 GridPosition(int index, int count, float top) {
    const int columns = count < Columns ? count : Columns;
    const int column = index % Columns;
    const int row = index / Columns;
    return {(static_cast<float>(column) - (static_cast<float>(columns) - 1) * 0.5f) * SlotStep.x,
            top - static_cast<float>(row) * SlotStep.y};
}

// Sliced drawing keeps the border's thickness, so one sprite serves both the 180 by 150 shop slots
// and the 220-unit locker slots.
GameObject* Frame(Transform* parent, const std::string& name, Vector2 at, Vector2 size) {
    GameObject* g = SceneKit::Panel(parent, name, at, size, {0, 0, 0, 0});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(ProceduralIcons::Get("frame"));
    image->SetType(engine::ImageType::Sliced);
    return g;
}

// The parts every shop slot shares: frame (the click target, with the click cue), item picture,
// lock, and the price tag with its coin.
template <class Slot>
Slot* ShopSlot(Transform* content, const std::string& name, Vector2 at, const char* pictureName,
               engine::Ref<engine::Image> Slot::*picture) {
    // The member pointer `picture` says which field of the slot script receives the item's image:
    // guns use Gun, scopes and grips use Icon. Everything else is filled by name, so a new slot
    // class needs the same field names.
    GameObject* root = Frame(content, name, at, SlotSize);
    root->AddComponent<ButtonNoEventUI>();
    auto* slot = root->AddComponent<Slot>();
    slot->Main = root->template GetComponent<engine::Image>();
    // The slot keeps the address of the shared atlas and not its own, so the atlas must outlive
    // the slots.
    slot->Atlas = &ProceduralIcons::Atlas();
    slot->EquipSprite = ProceduralIcons::Get("frame_equip");
    slot->UnEquipSprite = ProceduralIcons::Get("frame");
    // "white" is a placeholder sprite; keeping the object hidden prevents a blank square until the
    // slot has a picture to show.
    GameObject* item = Icon(root->transform(), pictureName, "white", {0, 12}, 118);
    item->SetActive(false);
    slot->*picture = item->template GetComponent<engine::Image>();
    GameObject* lock = Icon(root->transform(), "LockIcon", "lock", {0, 0}, 70);
    lock->SetActive(false);
    slot->LockIcon = lock;
    // Created after the picture because they overlap: the picture reaches down to y -47 and the
    // tag starts at -32. The tag's lower edge at -72 stays inside the frame, which ends at -75.
    GameObject* buy = SceneKit::Panel(root->transform(), "BuyIcon", {0, -52}, {170, 40}, {0, 0, 0, 0.55f});
    Icon(buy->transform(), "Coin", "coin", {-55, 0}, 34);
    slot->TxtMoney = Text(buy->transform(), "TxtMoney", "0", {18, 0}, {120, 40}, 30);
    slot->TxtMoney->SetColor(Gold);
    buy->SetActive(false);
    slot->BuyIcon = buy;
    return slot;
}

// A label pair "CAPTION  value" of a details panel; answers the value.
engine::Text* Stat(Transform* parent, const std::string& name, const std::string& caption, Vector2 at) {
    // `at` is the middle of the pair, not of either label. DAMAGE at x -20 puts its caption at
    // -100 and its value at 70. The caption is not returned, since its text is fixed once built.
    engine::Text* label = Text(parent, name + "Caption", caption, {at.x - 80, at.y}, {220, 50}, 30);
    label->SetColor(Muted);
    return Text(parent, name, "", {at.x + 90, at.y}, {200, 50}, 36);
}

// The tab contents share one position and size, so changing tabs is a matter of which one is
// active.
GameObject* TabContentObject(Transform* body, const std::string& name) {
    return SceneKit::Panel(body, name, {0, -60}, {1000, 680}, {0, 0, 0, 0});
}

// Starts with the "off" look; no tab is selected while building. The content must already exist,
// since the button stores it here.
TabButton* Tab(Transform* row, const std::string& name, const std::string& caption, float x,
               GameObject* content) {
    GameObject* g = SceneKit::Panel(row, name, {x, 0}, {300, 80}, {0, 0, 0, 0});
    auto* image = g->AddComponent<engine::Image>();
    image->SetType(engine::ImageType::Sliced);
    image->SetSprite(ProceduralIcons::Get("tab_off"));
    g->AddComponent<ButtonNoEventUI>();
    auto* tab = g->AddComponent<TabButton>();
    tab->TabImage = image;
    tab->TabActiveSprite = ProceduralIcons::Get("tab_on");
    tab->TabDeActiveSprite = ProceduralIcons::Get("tab_off");
    tab->TabContent = content;
    Text(g->transform(), "Text", caption, {0, 0}, {300, 80}, 38)->SetFontStyle(engine::FontStyle::Bold);
    return tab;
}

// The slot number is a position in the shop's list of guns, not a gun's id. Rows start at 230 and
// fall by 166, so a third row ends at y -177, above the details box that begins at -210. A
// sixteenth gun would start a fourth row and run into that box.
GameObject* BuildGunContent(Transform* body) {
    GameObject* content = TabContentObject(body, "ContentGun");
    auto* tab = content->AddComponent<TabContentGun>();
    const int count = static_cast<int>(ShopRules::ListedGuns().size());
    for (int i = 0; i < count; ++i)
        tab->Slots.emplace_back(ShopSlot<GunSlot>(content->transform(), "GunSlot_" + std::to_string(i),
                                                  GridPosition(i, count, 230), "Gun", &GunSlot::Gun));
    GameObject* detailsRoot =
        SceneKit::Panel(content->transform(), "GunDetails_UI", {0, -270}, {960, 120}, {0, 0, 0, 0.35f});
    auto* details = detailsRoot->AddComponent<GunDetails_UI>();
    details->TxtName = Text(detailsRoot->transform(), "TxtName", "", {-340, 0}, {280, 60}, 44);
    details->TxtDamage = Stat(detailsRoot->transform(), "TxtDamage", "DAMAGE", {-20, 26});
    details->TxtBulletCount = Stat(detailsRoot->transform(), "TxtBulletCount", "BULLETS", {-20, -26});
    details->TxtFireRate = Stat(detailsRoot->transform(), "TxtFireRate", "FIRE RATE", {300, 0});
    return content;
}

// Shared by scopes and grips, which have one statistic each. `kind` becomes part of the object
// names ("ScopeSlot_0", "ScopeDetails_UI"), and `stat` picks the Details field that receives the
// value. The Details class must also have Panel and TxtName.
template <class Content, class Slot, class Details>
GameObject* BuildAttachmentContent(Transform* body, const std::string& kind, int count,
                                   const char* statCaption, engine::Ref<engine::Text> Details::*stat) {
    GameObject* content = TabContentObject(body, "Content" + kind);
    auto* tab = content->AddComponent<Content>();
    for (int i = 0; i < count; ++i) {
        tab->Slots.emplace_back(ShopSlot<Slot>(content->transform(), kind + "Slot_" + std::to_string(i),
                                               GridPosition(i, count, 230), "Icon", &Slot::Icon));
    }
    GameObject* detailsRoot =
        SceneKit::Panel(content->transform(), kind + "Details_UI", {0, -270}, {960, 120}, {0, 0, 0, 0});
    auto* details = detailsRoot->AddComponent<Details>();
    // Unlike the gun details, the visible box is a child of the script's object and starts hidden,
    // so the script can show and hide it while its own object stays active.
    GameObject* panel =
        SceneKit::Panel(detailsRoot->transform(), "Panel", {0, 0}, {960, 120}, {0, 0, 0, 0.35f});
    details->Panel = panel;
    details->TxtName = Text(panel->transform(), "TxtName", "", {-250, 0}, {400, 60}, 44);
    details->*stat = Stat(panel->transform(), "TxtStat", statCaption, {200, 0});
    panel->SetActive(false);
    return content;
}

void BuildShop(Transform& canvas, GameObject* showCaseStage) {
    // No dim overlay: the showcase stands beside the panel in the scene behind it.
    auto* shop = SceneKit::PopupFrame<PopupWeapon>(canvas, "PopupWeapon", {1060, 900}, "ARMORY", false);
    // Moved right of the middle to leave room for the showcase: a 1060-wide panel centred on 390
    // covers x -140 to 920.
    shop->PopupBase->PanelMain->GetComponent<engine::RectTransform>()->SetAnchoredPosition({390, -70});
    // The stage is made by the caller and merely passed on; the shop script gets a reference to
    // it.
    shop->ShowCase = showCaseStage;
    Transform* body = shop->PopupBase->PanelMain;

    GameObject* gun = BuildGunContent(body);
    GameObject* scope = BuildAttachmentContent<TabContentScope, ScopeSlot, ScopeDetails_UI>(
        body, "Scope", static_cast<int>(ScopeModels::ConfigList().size()), "DAMAGE +",
        &ScopeDetails_UI::TxtDamage);
    GameObject* grip = BuildAttachmentContent<TabContentGrip, GripSlot, GripDetails_UI>(
        body, "Grip", static_cast<int>(GripModels::ConfigsList().size()), "FIRE RATE +",
        &GripDetails_UI::TxtFireRate);

    GameObject* row = SceneKit::Panel(body, "Tabs", {0, 300}, {1000, 80}, {0, 0, 0, 0});
    auto* tabs = row->AddComponent<TabManager>();
    // Contents and buttons are listed in the same order, guns, scopes, grips. Keep the two lists
    // in step when adding a tab.
    tabs->ContentList = {gun, scope, grip};
    tabs->TabButtonList = {Tab(row->transform(), "TabGun", "GUNS", -330, gun),
                           Tab(row->transform(), "TabScope", "SCOPES", 0, scope),
                           Tab(row->transform(), "TabGrip", "GRIPS", 330, grip)};
    // All contents are off when building ends, so none shows until a tab is opened.
    for (GameObject* content : {gun, scope, grip}) content->SetActive(false);
}

void BuildTryGun(Transform& canvas) {
    GameObject* root = Root(canvas, "PopupTryGun");
    auto* offer = root->AddComponent<PopupTryGun>();
    offer->PopupBase = Popup(root, {1000, 760});
    Transform* body = offer->PopupBase->PanelMain;
    // No close button: the refusal shows after a while instead.
    SceneKit::FrameTop(*body, {1000, 760}, "TRY IT FOR ONE LEVEL!", nullptr);
    GameObject* guns = SceneKit::Panel(body, "GunList", {0, 110}, {400, 300}, {0, 0, 0, 0});
    // Makes GunList addressable by gun id, padding missing ids with empty references. For ids 0, 1
    // and 3 the list has two entries when 3 arrives, one empty entry is added and the picture
    // lands at index 3. This needs rows in ascending order without repeated ids, and readers of
    // the list must expect empty entries.
    for (const WeaponConfig& row : WeaponModels::ConfigList()) {
        while (static_cast<int>(offer->GunList.size()) < row.Id) offer->GunList.emplace_back();
        GameObject* picture = Icon(guns->transform(), "Gun_" + std::to_string(row.Id),
                                   "gun_" + std::to_string(row.Id), {0, 20}, 300);
        // The name is a child of the picture, so the two appear and disappear together.
        Text(picture->transform(), "TxtName", row.Name, {0, -150}, {500, 60}, 44);
        picture->SetActive(false);
        offer->GunList.emplace_back(picture);
    }
    Text(body, "Message", "Watch a video and fight the next level with it.", {0, -110}, {940, 60}, 36)
        ->SetColor(Muted);
    offer->ButtonWatchAds = AdsOfferTemplates::WatchAds(body, "WatchAdsTryGun", "TRY IT", {0, -210});
    GameObject* refuse = Button(body, "ButtonNoThank", "NO, THANKS", {0, -320}, {360, 80}, [] {
        if (PopupTryGun* popup = PopupTryGun::Existing())
            popup->OnClickNoThanks();
    });
    refuse->GetComponent<engine::Image>()->SetColor(Steel);
    refuse->SetActive(false);
    offer->ButtonNoThank = refuse;
}

// A slot of an item won with an advertisement: the frame, the turning rays and badge of an item on
// offer (behind the picture), the picture and the lock.
template <class Slot>
Slot* AdSlot(Transform* row, const std::string& name, Vector2 at) {
    // Fills the same frame sprites as ShopSlot, but with an offer group in place of the price tag.
    GameObject* root = Frame(row, name, at, {220, 220});
    root->AddComponent<ButtonNoEventUI>();
    auto* slot = root->AddComponent<Slot>();
    slot->Main = root->template GetComponent<engine::Image>();
    slot->Atlas = &ProceduralIcons::Atlas();
    slot->EquipSprite = ProceduralIcons::Get("frame_equip");
    slot->UnEquipSprite = ProceduralIcons::Get("frame");
    // The offer group must come before the picture and the lock after it, because later siblings
    // are drawn on top. One reference to the group shows or hides rays and badge together.
    GameObject* offer = SceneKit::Panel(root->transform(), "AdsIcon", {0, 0}, {220, 220}, {0, 0, 0, 0});
    GameObject* rays = Icon(offer->transform(), "Rays", "rays", {0, 6}, 210);
    rays->GetComponent<engine::Image>()->SetColor(SceneKit::Palette::Faded(Gold, 0.6f));
    // The turning script is on the rays and not on the group, so the badge stays upright.
    auto* turn = rays->AddComponent<RotateItem>();
    turn->axis = 2;
    turn->speed = 1.2f;
    Icon(offer->transform(), "Badge", "advertisement", {70, -70}, 64);
    offer->SetActive(false);
    slot->AdsIcon = offer;
    GameObject* item = Icon(root->transform(), "Icon", "white", {0, 6}, 180);
    item->SetActive(false);
    slot->Icon = item->template GetComponent<engine::Image>();
    GameObject* lock = Icon(root->transform(), "LockIcon", "lock", {0, 0}, 84);
    lock->SetActive(false);
    slot->LockIcon = lock;
    return slot;
}

// A locker of items won with advertisements, along the bottom of the screen above the banner
// advertisement, so the menu's helicopter stays in view over it: title, close button, one slot per
// catalogue row, and a "?" that grows a note on how the items are won.
template <class Popup, class Slot>
Popup* BuildLocker(Transform& canvas, const std::string& name, const std::string& title, int count,
                   const std::string& kind, const std::string& note) {
    // Within this template `Popup` is the class parameter and hides the SceneKit function of that
    // name. The size is kept in a constant because the help button's corner position is worked out
    // from it too.
    constexpr Vector2 size{1800, 400};
    auto* popup = SceneKit::PopupFrame<Popup>(canvas, name, size, title, false);
    popup->PopupBase->PanelMain->template GetComponent<engine::RectTransform>()->SetAnchoredPosition(
        {0, -262});
    Transform* body = popup->PopupBase->PanelMain;
    GameObject* row = SceneKit::Panel(body, "Slots", {0, -50}, {1760, 240}, {0, 0, 0, 0});
    for (int i = 0; i < count; ++i) {
        // Centres the row for odd and even counts alike. With 4 slots the first is at (0 - 1.5) *
        // 240 = -360 and the last at 360. Seven slots take 1660 of the row's 1760 units; an eighth
        // would overrun it.
        const float x = (static_cast<float>(i) - (static_cast<float>(count) - 1) * 0.5f) * 240.0f;
        popup->Slots.emplace_back(AdSlot<Slot>(row->transform(), kind + "Slot_" + std::to_string(i), {x, 0}));
    }
    // Placed above the locker, not inside it: the note's lower edge is at 280 while the dialog's
    // top is at 200.
    GameObject* help = SceneKit::Panel(body, "PanelHelp", {0, 360}, {1100, 160}, Color::Hex(0x102027, 0.92f));
    Text(help->transform(), "TxtHelp", note, {0, 0}, {1040, 150}, 34);
    auto* grow = help->AddComponent<Animation_UI>();
    grow->Stats = {{0, 0, 0}, {1, 1, 1}};
    // Matches the first entry of Stats, so the note is invisible before its first animation yet
    // remains an active object.
    help->transform()->SetLocalScale({0, 0, 0});
    // Sits 70 units in from the upper left corner, at (-830, 130). The handler captures this
    // locker's own note as a Ref and tests it on each click. Play is passed the current IsPlayed
    // state, not a fixed direction.
    Button(body, "ButtonHelp", "?", {-size.x * 0.5f + 70, size.y * 0.5f - 70}, {90, 90},
           [grow = engine::Ref<Animation_UI>(grow)] {
               if (grow)
                   grow->Play(grow->IsPlayed());
           });
    return popup;
}

}  // namespace

// Not in the unnamed namespace like the shop and locker builders, so the rating dialog can also be
// put on a canvas without the other popups.
void BuildRate(Transform& canvas) {
    auto* rate = SceneKit::PopupFrame<PopupRate>(canvas, "PopupRate", {1000, 620}, "ENJOYING ROTORFALL?");
    Transform* body = rate->PopupBase->PanelMain;
    Text(body, "Message", "Tap a star to rate the game.", {0, 120}, {940, 60}, 38)->SetColor(Muted);
    GameObject* stars = SceneKit::Panel(body, "Stars", {0, -30}, {900, 160}, {0, 0, 0, 0});
    for (int star = 1; star <= 5; ++star) {
        // Star 3 is the middle one: star 1 lies at -340 and star 5 at 340, with 20 units between
        // the 150-wide buttons.
        GameObject* button =
            SceneKit::Panel(stars->transform(), "ButtonStar_" + std::to_string(star),
                            {static_cast<float>(star - 3) * 170.0f, 0}, {150, 150}, {0, 0, 0, 0});
        auto* empty = button->AddComponent<engine::Image>();
        empty->SetSprite(ProceduralIcons::Get("star"));
        empty->SetColor(Steel);
        // The star number is captured by value; a reference to the loop variable would be dangling
        // by the time of a click.
        button->AddComponent<engine::Button>()->onClick += [star] {
            if (PopupRate* popup = PopupRate::Existing())
                popup->OnClickStar(star);
        };
        button->AddComponent<ButtonNoEventUI>();
        // The lit star is the same size as the grey one and covers it when shown. StarList counts
        // from 0, so star 4 is entry 3.
        GameObject* lit = Icon(button->transform(), "Star", "star", {0, 0}, 150);
        lit->SetActive(false);
        rate->StarList.emplace_back(lit);
    }
    GameObject* thanks = SceneKit::Label(body, "PanelThank", "THANK YOU!", {0, -200}, {800, 90}, 60);
    thanks->GetComponent<engine::Text>()->SetColor(Gold);
    thanks->SetActive(false);
    rate->PanelThank = thanks;
}

// The settings panel is not part of this call and has its own builder. `showCaseStage` is used by
// the shop alone.
void Build(Transform& canvas, GameObject* showCaseStage) {
    BuildShop(canvas, showCaseStage);
    BuildTryGun(canvas);
    BuildLocker<PopupHelicopter, HelicopterSlot>(
        canvas, "PopupHelicopter", "HANGAR", static_cast<int>(HelicopterModels::ConfigList().size()),
        "Helicopter",
        "Win levels to fill the helicopter bar: each full bar offers the next helicopter. One you passed "
        "up waits here for a video.");
    BuildLocker<PopupOutFit, OutFitSlot>(
        canvas, "PopupOutFit", "OUTFITS", static_cast<int>(OutFitModels::ConfigList().size()), "OutFit",
        "Outfits come with the missions. One on offer is yours for a video.");
    BuildRate(canvas);
}

// Builds the panel in its closed state and returns its root. The gear stays visible as the handle,
// while the switches below it start hidden.
GameObject* BuildSettings(Transform& canvas) {
    GameObject* root =
        SceneKit::Panel(&canvas, "PopupSetting", {0, 0}, PopupSetting::ClosedSize, {0, 0, 0, 0});
    auto* rect = root->GetComponent<engine::RectTransform>();
    // Hangs from the top right corner and grows downwards.
    rect->SetAnchors({1, 1}, {1, 1});
    // The pivot is in the middle of the top edge, so a change of size leaves the top in place and
    // spreads the width evenly. The -70 is therefore the distance from the screen's right edge to
    // the panel's centre line.
    rect->SetPivot({0.5f, 1});
    rect->SetAnchoredPosition({-70, -20});
    auto* back = root->AddComponent<engine::Image>();
    back->SetSprite(ProceduralIcons::Get("panel"));
    back->SetType(engine::ImageType::Sliced);
    back->SetColor(SceneKit::Palette::Faded(SceneKit::Palette::Dialog, 0.9f));
    auto* settings = root->AddComponent<PopupSetting>();
    // The script gets the root's own rectangle as Content, the one built at ClosedSize.
    settings->Content = rect;

    GameObject* gear = SceneKit::Panel(root->transform(), "ButtonSetting", {0, 0}, {80, 80}, {0, 0, 0, 0});
    auto* gearRect = gear->GetComponent<engine::RectTransform>();
    // Anchored to the top edge and not the middle, so the gear does not drift when the panel's
    // height changes. At 80 tall and -40 it touches the panel's top.
    gearRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    gearRect->SetAnchoredPosition({0, -40});
    auto* gearImage = gear->AddComponent<engine::Image>();
    gearImage->SetSprite(ProceduralIcons::Get("gear"));
    // The click goes to the menu manager and not to PopupSetting directly; where no manager exists
    // it does nothing.
    gear->AddComponent<engine::Button>()->onClick += [] {
        if (MenuManager* menu = MenuManager::Existing())
            menu->OnClickSetting();
    };
    gear->AddComponent<ButtonNoEventUI>();
    settings->SettingImg = gear->transform();

    GameObject* switches = SceneKit::Panel(root->transform(), "Setting", {0, 0}, {84, 170}, {0, 0, 0, 0});
    auto* switchRect = switches->GetComponent<engine::RectTransform>();
    switchRect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // A group 170 tall centred on -165 runs from -80 to -250, so it begins exactly where the gear
    // ends.
    switchRect->SetAnchoredPosition({0, -165});
    settings->Sound = SettingsTemplate::Sound(*switches->transform(), {0, 40}, 72);
    settings->Vibration = SettingsTemplate::Vibration(*switches->transform(), {0, -45}, 72);
    // Hidden to agree with the closed size, which the root was created with.
    switches->SetActive(false);
    settings->Setting = switches;
    return root;
}

}  // namespace MenuPopupTemplates
