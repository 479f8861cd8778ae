/*
 * Assembles the game scene's heads-up display and the menu's row of balances from SceneKit panels
 * and labels. The builders put a script on a panel, then store in its public fields the texts,
 * images and objects it is to work on, so the wiring is complete when the call returns. Nothing
 * here updates a value: labels start on placeholders such as "0". Pieces meant for later, like the
 * rescue message and the cannon pointer, are built straight away, handed over and switched off.
 */
#include "game/templates/HudTemplate.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/helicopter/HellicopterController.h"
#include "game/templates/SceneKit.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/ButtonPause.h"
#include "game/ui/CannonPointer_UI.h"
#include "game/ui/ControlsHint_UI.h"
#include "game/ui/Hud.h"
#include "game/ui/PanelEnergy_UI.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PanelMoney_UI.h"
#include "game/ui/PanelPhone_UI.h"
#include "game/ui/RotatingScript.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace HudTemplate {

namespace {

// A rectangle pinned to the top edge of its parent, `x` from the centre.
GameObject* TopPanel(Transform* parent, const std::string& name, float x, Vector2 size, Color color) {
    GameObject* panel = SceneKit::Panel(parent, name, {0, 0}, size, color);
    auto* rect = panel->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0.5f, 1}, {0.5f, 1});
    // The offset is taken from the top edge to the panel's middle: half the height plus a margin
    // of 20. A panel 90 tall is placed at -65 and the 110-tall pause button at -75, so their top
    // edges line up.
    rect->SetAnchoredPosition({x, -size.y * 0.5f - 20});
    return panel;
}

// Puts a 60-unit icon left of a number and returns the number's Text for the caller's script. The
// icon covers x -110 to -50 and the label's box runs from -50 to 110, so both fit a 260-wide panel
// without overlapping. The child's name "Icon" matters: BuildMenuBalances finds the coin by it.
engine::Text* Counter(Transform* parent, const std::string& name, const char* icon) {
    GameObject* iconObject = SceneKit::Panel(parent, "Icon", {-80, 0}, {60, 60}, {0, 0, 0, 0});
    auto* image = iconObject->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(icon));
    image->SetRaycastTarget(false);
    return SceneKit::Label(parent, name, "0", {30, 0}, {160, 70}, 42)->GetComponent<engine::Text>();
}

engine::Image* Icon(Transform* parent, const std::string& name, const char* sprite, float size, Color color) {
    GameObject* g = SceneKit::Panel(parent, name, {0, 0}, {size, size}, {0, 0, 0, 0});
    auto* image = g->AddComponent<engine::Image>();
    image->SetSprite(engine::ProceduralIcons::Get(sprite));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

// The pointer toward a charging cannon out of view: an amber arrow in a ring that fills as the dial.
void BuildCannonPointer(Transform& canvas) {
    // The script goes on the root and only the child Pointer is switched off below, so hiding the
    // arrow does not deactivate the object the script lives on.
    GameObject* root = SceneKit::Panel(&canvas, "CannonPointer", {0, 0}, {0, 0}, {0, 0, 0, 0});
    auto* ui = root->AddComponent<CannonPointer_UI>();
    GameObject* pointer = SceneKit::Panel(root->transform(), "Pointer", {0, 0}, {120, 120}, {0, 0, 0, 0});
    Icon(pointer->transform(), "Back", "circle", 120, Color::Hex(0x000000, 0.5f));
    engine::Image* fill = Icon(pointer->transform(), "Fill", "circle", 120, CannonPointer_UI::Amber);
    fill->SetType(engine::ImageType::Filled);
    fill->SetFillMethod(engine::FillMethod::Radial360);
    fill->SetFillOrigin(engine::FillOrigin::RadialTop);
    fill->SetFillClockwise(true);
    fill->SetFillAmount(0);
    // Drawn over the 120-unit fill, this 86-unit disc leaves a ring 17 units wide. Back, Fill,
    // Hole and Arrow must be created in this order, or the disc would cover the wrong layers.
    Icon(pointer->transform(), "Hole", "circle", 86,
         SceneKit::Palette::Faded(SceneKit::Palette::Slate, 0.9f));
    engine::Image* arrow = Icon(pointer->transform(), "Arrow", "arrow", 70, CannonPointer_UI::Amber);
    ui->Pointer = pointer;
    ui->Arrow = arrow->transform();
    ui->ArrowImage = arrow;
    ui->Fill = fill;
    pointer->SetActive(false);
}

}  // namespace

void BuildGameHud(Transform& canvas, HellicopterController* helicopter) {
    GameObject* hudRoot = TopPanel(&canvas, "Hud", 0, {900, 90}, SceneKit::Palette::Shade);
    auto* hud = hudRoot->AddComponent<Hud>();
    // Money, energy and level sit at -300, 0 and 300, each 260 wide: 40 units between them and 20
    // left at both ends of the 900-wide bar.
    GameObject* money = SceneKit::Panel(hudRoot->transform(), "Money", {-300, 0}, {260, 80}, {0, 0, 0, 0});
    hud->TxtMoney = Counter(money->transform(), "TxtMoney", "coin");
    GameObject* energy = SceneKit::Panel(hudRoot->transform(), "Energy", {0, 0}, {260, 80}, {0, 0, 0, 0});
    hud->TxtEnergy = Counter(energy->transform(), "TxtEnergy", "energy");
    hud->TxtLevel = SceneKit::Label(hudRoot->transform(), "TxtLevel", "LEVEL", {300, 0}, {260, 80}, 42)
                        ->GetComponent<engine::Text>();

    // Kept clear of its neighbours by its x: the bar ends at 450, this panel covers 510 to 770 and
    // the pause button starts at 805. Widening one of them means moving the others.
    GameObject* kills = TopPanel(&canvas, "PanelKill_UI", 640, {260, 90}, SceneKit::Palette::Shade);
    auto* panel = kills->AddComponent<PanelKill_UI>();
    SceneKit::Label(kills->transform(), "Caption", "KILLS", {-50, 0}, {140, 70}, 34);
    panel->TxtKill = SceneKit::Label(kills->transform(), "TxtKill", "0", {70, 0}, {120, 70}, 46)
                         ->GetComponent<engine::Text>();

    GameObject* pause = TopPanel(&canvas, "ButtonPause", 860, {110, 110}, Color::Hex(0xffa000));
    pause->AddComponent<ButtonPause>();
    pause->AddComponent<ButtonNoEventUI>();
    SceneKit::Label(pause->transform(), "Text", "II", {0, 0}, {110, 110}, 56);

    // The controls, low in the view where they hide no target, on the first level.
    GameObject* hintRoot = SceneKit::Panel(&canvas, "ControlsHint", {0, -400}, {1500, 80}, {0, 0, 0, 0});
    GameObject* hint =
        SceneKit::Panel(hintRoot->transform(), "Panel", {0, 0}, {1500, 80}, Color::Hex(0x000000, 0.55f));
    // The script sits on the empty root and receives the visible box as Panel, so the box can be
    // hidden without deactivating the script's own object.
    auto* hintUi = hintRoot->AddComponent<ControlsHint_UI>();
    hintUi->Panel = hint;
    hintUi->TxtHint = SceneKit::Label(hint->transform(), "TxtHint", "", {0, 0}, {1480, 70}, 34)
                          ->GetComponent<engine::Text>();
    GameObject* kiss = SceneKit::Label(&canvas, "KissPanel", "RESCUED!", {0, 250}, {1200, 160}, 110);
    kiss->GetComponent<engine::Text>()->SetColor(Color::Hex(0xff4081));
    kiss->SetActive(false);
    // The label is built either way. With a null helicopter no script receives it, and it stays
    // hidden as far as this builder is concerned.
    if (helicopter)
        helicopter->KissPanel = kiss;
    BuildCannonPointer(canvas);
}

void BuildMenuBalances(Transform& canvas) {
    GameObject* money = TopPanel(&canvas, "PanelMoney_UI", -300, {260, 90}, SceneKit::Palette::Shade);
    // Counter also creates the "Icon" child that the lookup below needs, so this must run first
    // and the two names must match.
    money->AddComponent<PanelMoney_UI>()->TxtMoney = Counter(money->transform(), "TxtMoney", "coin");
    // The menu's coin turns about its upright, as a coin on show does.
    auto* spin = money->transform()->Find("Icon")->gameObject()->AddComponent<RotatingScript>();
    spin->xRotation = 0;
    spin->yRotation = 1;
    spin->zRotation = 0;
    spin->SpeedRotation = 2;
    GameObject* energy = TopPanel(&canvas, "PanelEnergy_UI", 0, {260, 90}, SceneKit::Palette::Shade);
    energy->AddComponent<PanelEnergy_UI>()->TxtEnergy = Counter(energy->transform(), "TxtEnergy", "energy");
    GameObject* phone = TopPanel(&canvas, "PanelPhone_UI", 300, {260, 90}, SceneKit::Palette::Shade);
    phone->AddComponent<PanelPhone_UI>()->TxtPhone = Counter(phone->transform(), "TxtPhone", "phone");
}

}  // namespace HudTemplate
