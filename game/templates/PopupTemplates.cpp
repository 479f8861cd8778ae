/*
 * Builds the dialogs of the game scene and the menu, plus the tooltip, and wires them to their
 * controllers. The dialogs share one pattern: Root makes an empty object, the controller is added
 * to it, Popup adds the hidden body, and the widgets placed in that body are stored in the
 * controller's fields. The click handlers written for them look the popup up through Existing()
 * when pressed and do nothing if there is none, so they hold no pointer that could outlive it. The
 * aim buttons keep a checked reference to their row instead.
 */
#include "game/templates/PopupTemplates.h"

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/ProceduralIcons.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/player/SettingAim_UI.h"
#include "game/templates/AdsOfferTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/templates/SettingsTemplate.h"
#include "game/ui/ButtonNoEventUI.h"
#include "game/ui/EffectCoinUI.h"
#include "game/ui/EffectEnergyUI.h"
#include "game/ui/EffectMatrixPhoneUI.h"
#include "game/ui/PopupBase.h"
#include "game/ui/PopupComingSoon.h"
#include "game/ui/PopupConfirm.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupPause.h"
#include "game/ui/PopupWin.h"
#include "game/ui/ProgressHelicopter.h"
#include "game/ui/TooltipUI.h"

using engine::Color;
using engine::GameObject;
using engine::Transform;
using engine::Vector2;

namespace PopupTemplates {

namespace {

using SceneKit::Button;
using SceneKit::Icon;
using SceneKit::Popup;
using SceneKit::Root;
using SceneKit::Text;

using SceneKit::Palette::Gold;
using SceneKit::Palette::Track;

// Works for a type that has Panel, PointFly and CoinList. The effect sits on a root that stays
// active while the panel below it is shown and hidden. The target is where the icons are to land.
template <class Effect>
void FlyEffect(Transform* parent, const std::string& name, const char* sprite, Transform* target) {
    GameObject* root = SceneKit::Panel(parent, name, {0, 0}, {0, 0}, {0, 0, 0, 0});
    auto* effect = root->AddComponent<Effect>();
    GameObject* panel = SceneKit::Panel(root->transform(), "Panel", {0, 0}, {0, 0}, {0, 0, 0, 0});
    effect->Panel = panel;
    effect->PointFly = target;
    // The icons all start stacked at the panel's centre, and the list keeps their transforms so
    // the effect can move them one by one.
    for (int i = 0; i < FlyIconCount; ++i)
        effect->CoinList.emplace_back(
            Icon(panel->transform(), "Icon_" + std::to_string(i), sprite, {0, 0}, 70)->transform());
    panel->SetActive(false);
}

// Builds from the top down, then adds the flying effects last because they need the icons of the
// totals row as targets.
void BuildWin(Transform& canvas) {
    GameObject* root = Root(canvas, "PopupWin");
    auto* win = root->AddComponent<PopupWin>();
    // Positions count from the body's centre, so this one spans -500 to 500 in height. The title
    // at 420, 110 high, tops out at 475, and the NEXT button at -430 reaches down to -485.
    win->PopupBase = Popup(root, {1100, 1000});
    Transform* body = win->PopupBase->PanelMain;

    Text(body, "Title", "LEVEL COMPLETE!", {0, 420}, {1000, 110}, 80);
    Icon(body, "IconMoney", "coin", {-90, 310}, 80);
    win->TxtMoney = Text(body, "TxtMoney", "0", {40, 310}, {260, 100}, 72);

    // Balances along the top of the body; the flying icons land on them.
    GameObject* totals = SceneKit::Panel(body, "Totals", {0, 200}, {1000, 80}, {0, 0, 0, 0});
    // Kept in a local, like the energy and phone icons below, to be handed to its effect at the
    // end.
    GameObject* coin = Icon(totals->transform(), "IconTotalMoney", "coin", {-380, 0}, 60);
    win->TxtTotalMoney = Text(totals->transform(), "TxtTotalMoney", "0", {-260, 0}, {200, 70}, 44);
    GameObject* energy = Icon(totals->transform(), "IconTotalEnergy", "energy", {-60, 0}, 60);
    win->TxtTotalEnergy = Text(totals->transform(), "TxtTotalEnergy", "0", {60, 0}, {200, 70}, 44);
    GameObject* phone = Icon(totals->transform(), "IconTotalPhone", "phone", {260, 0}, 60);
    win->TxtTotalPhone = Text(totals->transform(), "TxtTotalPhone", "0", {380, 0}, {200, 70}, 44);

    // Progress toward the next helicopter.
    GameObject* progressRoot = SceneKit::Panel(body, "ProgressHelicopter", {0, 60}, {900, 120}, {0, 0, 0, 0});
    auto* progress = progressRoot->AddComponent<ProgressHelicopter>();
    Icon(progressRoot->transform(), "IconHelicopter", "helicopter_1", {-390, 0}, 100);
    // The bar spans -310 to 390 in the row, which leaves 30 units after the helicopter icon that
    // ends at -340.
    GameObject* track = SceneKit::Panel(progressRoot->transform(), "Track", {40, 0}, {700, 44}, Track);
    // The clear colour stops Panel from adding an image, so the one added below is the single
    // image on this object.
    GameObject* fill = SceneKit::Panel(track->transform(), "Progress", {0, 0}, {700, 44}, {0, 0, 0, 0});
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(Gold);
    // A filled image shows the share given by its fill amount: 0.25 covers 175 of the 700 units.
    // The bar starts empty.
    bar->SetType(engine::ImageType::Filled);
    bar->SetFillMethod(engine::FillMethod::Horizontal);
    bar->SetFillAmount(0.0f);
    bar->SetRaycastTarget(false);
    progress->Progress = bar;
    progress->TxtPercent = Text(track->transform(), "TxtPercent", "0%", {0, 0}, {300, 44}, 34);
    // The energy and phone captions share one spot, so showing both at once would print one over
    // the other.
    progress->EnergyPanel =
        SceneKit::Label(progressRoot->transform(), "EnergyPanel", "+1 ENERGY", {0, -70}, {500, 50}, 36);
    progress->PhonePanel =
        SceneKit::Label(progressRoot->transform(), "PhonePanel", "+1 PHONE", {0, -70}, {500, 50}, 36);
    progress->EnergyPanel->SetActive(false);
    progress->PhonePanel->SetActive(false);
    // The captions were hidden separately above, so switching the row on does not bring them up
    // with it.
    progressRoot->SetActive(false);
    win->ProgressHelicopter = progress;

    // The follow-up offers and the triple prize.
    GameObject* ads = SceneKit::Panel(body, "AdsPanel", {0, -100}, {1000, 420}, {0, 0, 0, 0});
    win->AdsPanel = ads;
    win->ButtonWatchAds = AdsOfferTemplates::WatchAds(ads->transform(), "WatchAdsX3", "x3 COINS", {0, 110});
    // The five offers below stand on this one spot, 250 under the body's centre once the panel's
    // own -100 is added. Two shown together would overlap.
    const Vector2 offerAt{0, -150};
    win->AdsPrize = AdsOfferTemplates::BuildPrize(ads->transform(), offerAt);
    win->AdsBoss = AdsOfferTemplates::BuildBoss(ads->transform(), offerAt);
    win->AdsGun = AdsOfferTemplates::BuildGun(ads->transform(), offerAt);
    win->AdsScope = AdsOfferTemplates::BuildScope(ads->transform(), offerAt);
    win->AdsGrip = AdsOfferTemplates::BuildGrip(ads->transform(), offerAt);
    ads->SetActive(false);
    // Hangs on the body instead of the ads panel, so hiding that panel does not hide this offer.
    win->AdsHelicopterClaim = AdsOfferTemplates::BuildHelicopterClaim(body, {0, -30});

    // The controller knows this button as ButtonExit, but its object is called ButtonNext, and a
    // lookup by path needs the object's name.
    win->ButtonExit = Button(body, "ButtonNext", "NEXT", {0, -430}, {380, 110}, [] {
        if (PopupWin* popup = PopupWin::Existing())
            popup->OnClickNext();
    });

    // The effects hang on the root beside the body, so the body's scaling on show and hide does
    // not carry them. Each one flies to its own icon in the totals row.
    FlyEffect<EffectCoinUI>(root->transform(), "EffectCoinUI", "coin", coin->transform());
    FlyEffect<EffectEnergyUI>(root->transform(), "EffectEnergyUI", "energy", energy->transform());
    FlyEffect<EffectMatrixPhoneUI>(root->transform(), "EffectMatrixPhoneUI", "phone", phone->transform());
}

// The controller stores the ad button but not REPLAY, which acts through its handler alone.
void BuildLose(Transform& canvas) {
    GameObject* root = Root(canvas, "PopupLose");
    auto* lose = root->AddComponent<PopupLose>();
    lose->PopupBase = Popup(root, {1000, 700});
    Transform* body = lose->PopupBase->PanelMain;
    Text(body, "Title", "MISSION FAILED", {0, 250}, {900, 110}, 80);
    Text(body, "Message", "The girl is lost. Try again!", {0, 130}, {900, 70}, 40);
    Button(body, "ButtonReplay", "REPLAY", {0, -40}, {420, 110}, [] {
        if (PopupLose* popup = PopupLose::Existing())
            popup->OnClickReplay();
    });
    lose->ButtonWatchAds = AdsOfferTemplates::WatchAds(body, "WatchAdsSkip", "SKIP LEVEL", {0, -200});
}

// The switches come ready wired from SettingsTemplate; the controller just keeps hold of them. The
// aim row at the bottom has its own component and is stored as one piece.
void BuildPause(Transform& canvas) {
    GameObject* root = Root(canvas, "PopupPause");
    auto* pause = root->AddComponent<PopupPause>();
    pause->PopupBase = Popup(root, {900, 860});
    Transform* body = pause->PopupBase->PanelMain;
    Text(body, "Title", "PAUSED", {0, 330}, {800, 110}, 80);
    GameObject* switches = SceneKit::Panel(body, "Switches", {0, 180}, {800, 130}, {0, 0, 0, 0});
    pause->Sound = SettingsTemplate::Sound(*switches->transform(), {-200, 0}, 120);
    pause->Vibration = SettingsTemplate::Vibration(*switches->transform(), {0, 0}, 120);
    pause->Blood = SettingsTemplate::Blood(*switches->transform(), {200, 0}, 120);
    // The handler calls nothing but Hide, so going back to play rests on what hiding does.
    Button(body, "ButtonResume", "RESUME", {0, 30}, {420, 110}, [] {
        if (PopupPause* popup = PopupPause::Existing())
            popup->Hide();
    });
    Button(body, "ButtonHome", "HOME", {0, -100}, {420, 110}, [] {
        if (PopupPause* popup = PopupPause::Existing())
            popup->OnClickHome();
    });

    // The side of the fire controls.
    GameObject* aimRow = SceneKit::Panel(body, "Aim", {0, -260}, {800, 100}, {0, 0, 0, 0});
    auto* aim = aimRow->AddComponent<SettingAim_UI>();
    Text(aimRow->transform(), "Caption", "AIM", {-280, 0}, {200, 80}, 40);
    // Makes one of the two side buttons. The member pointer says which choice a press makes, so
    // one lambda serves both. The handler holds a Ref and tests it before the call, in case the
    // row is gone. The returned image exists because Button gives its panel an opaque colour; its
    // sprite is what marks the chosen side.
    auto side = [aim](const char* name, const char* caption, float x, void (SettingAim_UI::*choose)()) {
        GameObject* button = Button(aim->transform(), name, caption, {x, 0}, {220, 90},
                                    [ref = engine::Ref<SettingAim_UI>(aim), choose] {
                                        if (ref)
                                            (ref.Get()->*choose)();
                                    });
        return button->GetComponent<engine::Image>();
    };
    // With a width of 220, the left button spans -150 to 70 and the right one 110 to 330, clear of
    // the caption that ends at -180.
    aim->LeftAim = side("ButtonLeft", "LEFT", -40, &SettingAim_UI::OnClickLeft);
    aim->RightAim = side("ButtonRight", "RIGHT", 220, &SettingAim_UI::OnClickRight);
    // The row just holds the two looks here; neither button has been given a sprite yet.
    aim->AimChooseSprite = engine::ProceduralIcons::Get("panel");
    aim->AimNotChooseSprite = engine::ProceduralIcons::Get("white");
    pause->Aim = aim;
}

}  // namespace

// The calls also fix the order of the three dialogs under the canvas.
void BuildEndOfLevelPopups(Transform& canvas) {
    BuildWin(canvas);
    BuildLose(canvas);
    BuildPause(canvas);
}

// The title is stored on the controller and can be changed later, while the message below it is
// fixed text.
void BuildMenuPopups(Transform& canvas) {
    GameObject* root = Root(canvas, "PopupComingSoon");
    auto* soon = root->AddComponent<PopupComingSoon>();
    soon->PopupBase = Popup(root, {1000, 560});
    Transform* body = soon->PopupBase->PanelMain;
    soon->TxtTitle = Text(body, "TxtTitle", "COMING SOON", {0, 150}, {940, 110}, 72);
    Text(body, "Message", "New missions are on their way. Check back soon!", {0, 30}, {940, 70}, 38);
    Button(body, "ButtonOk", "OK", {0, -150}, {420, 110}, [] {
        if (PopupComingSoon* popup = PopupComingSoon::Existing())
            popup->Hide();
    });
}

// The tooltip does not go through Popup, so it has no dimmed background and no scaling body, just
// a text panel to switch on. The confirm dialog is made after it and follows the usual pattern.
void BuildMessages(Transform& canvas) {
    Transform* c = &canvas;
    GameObject* tipRoot = SceneKit::Panel(c, "TooltipUI", {0, -200}, {1200, 120}, {0, 0, 0, 0});
    auto* tooltip = tipRoot->AddComponent<TooltipUI>();
    // Only this inner panel is hidden. The root with the component stays active, so the tooltip
    // can still be found and used.
    GameObject* tipPanel = SceneKit::Panel(tipRoot->transform(), "Panel", {0, 0}, {1200, 120}, {0, 0, 0, 0});
    tooltip->TxtMessage = Text(tipPanel->transform(), "TxtMessage", "", {0, 0}, {1200, 120}, 56);
    tooltip->TxtMessage->SetShadow(true);  // it floats over the scene, whatever is behind it
    tipPanel->SetActive(false);
    tooltip->Panel = tipPanel;

    GameObject* confirmRoot = Root(*c, "PopupConfirm");
    auto* confirm = confirmRoot->AddComponent<PopupConfirm>();
    confirm->PopupBase = Popup(confirmRoot, {900, 560});
    Transform* body = confirm->PopupBase->PanelMain;
    confirm->TxtTitle = Text(body, "TxtTitle", "", {0, 190}, {800, 90}, 64);
    confirm->TxtMessage = Text(body, "TxtMessage", "", {0, 60}, {800, 140}, 40);
    // The two buttons mirror each other: Yes spans -360 to -40 and No 40 to 360, leaving 80 units
    // between them.
    GameObject* yes = Button(body, "ButtonYes", "Yes", {-200, -170}, {320, 100}, [] {
        if (PopupConfirm* popup = PopupConfirm::Existing())
            popup->OnClickYes();
    });
    GameObject* no = Button(body, "ButtonNo", "No", {200, -170}, {320, 100}, [] {
        if (PopupConfirm* popup = PopupConfirm::Existing())
            popup->OnClickNo();
    });
    confirm->ButtonYes = yes;
    confirm->ButtonNo = no;
    // The captions are stored so each question can word its own answers. The lookup depends on
    // SceneKit::Button naming its caption child "Text"; the two names must stay the same, as the
    // result is used directly.
    confirm->TxtYes = yes->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
    confirm->TxtNo = no->transform()->Find("Text")->gameObject()->GetComponent<engine::Text>();
}

}  // namespace PopupTemplates
