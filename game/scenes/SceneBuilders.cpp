#include "game/scenes/SceneBuilders.h"

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/spline/SplineFollower.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsAppOpenAds.h"
#include "game/ads/AdsCapping.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsShow.h"
#include "game/flow/EnviromentManager.h"
#include "game/foundation/PoolUtils.h"
#include "game/helicopter/HellicopterController.h"
#include "game/models/OutFitModels.h"
#include "game/scenes/MenuShowcase.h"
#include "game/services/AttributionManager.h"
#include "game/services/HTTPClientMain.h"
#include "game/services/RemoteConfigExecute.h"
#include "game/services/VeskExecute.h"
#include "game/sound/SoundSetup.h"
#include "game/templates/AceModeTemplate.h"
#include "game/templates/BossTemplate.h"
#include "game/templates/CameraRigTemplate.h"
#include "game/templates/GiantTemplate.h"
#include "game/templates/HelicopterTemplate.h"
#include "game/templates/HudTemplate.h"
#include "game/templates/MapTemplates.h"
#include "game/templates/MenuPopupTemplates.h"
#include "game/templates/PlayerRigTemplate.h"
#include "game/templates/PopupTemplates.h"
#include "game/templates/SceneKit.h"
#include "game/templates/ShowCaseTemplate.h"
#include "game/templates/TouchControlsTemplate.h"
#include "game/templates/ZombieIndicatorTemplate.h"
#include "game/templates/ZombieTemplate.h"
#include "game/ui/BottomMenuUI.h"
#include "game/ui/EnviromentLight_UI.h"
#include "game/ui/FadeOut_UI.h"
#include "game/ui/GameManager.h"
#include "game/ui/GiantMode.h"
#include "game/ui/KillAllMode.h"
#include "game/ui/LoadingManager.h"
#include "game/ui/MenuManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/Notify_UI.h"
#include "game/ui/PanelGiantLevelLeft_UI.h"
#include "game/ui/PanelLevel_UI.h"
#include "game/ui/PanelMatrixLevelLeft_UI.h"
#include "game/ui/PanelMatrix_UI.h"
#include "game/ui/PopupOutFit.h"
#include "game/ui/ShadowCity_UI.h"
#include "game/ui/SplashManager.h"
#include "game/ui/Tutorial_Giant_UI.h"
#include "game/ui/Tutorial_UI.h"

namespace SceneBuilders {

namespace {

using engine::Color;
using engine::GameObject;

Settings& CurrentSettings() {
    static Settings settings;
    return settings;
}

const Color Night{0.06f, 0.07f, 0.10f, 1};
const Color BarBack{0.16f, 0.18f, 0.22f, 1};
const Color BarFill{0.95f, 0.62f, 0.12f, 1};

// A gradient sky whose horizon is the look's fog, so the far blocks fade into it.
std::shared_ptr<engine::Material> Sky(const Color& tint, const Color& fog) {
    auto sky = std::make_shared<engine::Material>(engine::ShaderKind::Sky, "Sky");
    sky->SetColor("_SkyTint", tint);
    sky->SetColor("_HorizonColor", fog);
    sky->SetColor("_GroundColor", fog * 0.6f);
    return sky;
}

// The two looks of the game: the standard dusk and the green Matrix night.
void AddEnviroments(EnviromentManager& manager, engine::Light* sun) {
    Enviroment standard;
    standard.Id = static_cast<int>(GameEnum::EnviromentType::Standard);
    standard.FogValue = 0.004f;
    standard.FogColor = {0.62f, 0.58f, 0.55f, 1};
    standard.AmbientColor = {0.38f, 0.38f, 0.42f, 1};
    standard.Light = sun;
    standard.LightValue = 1.1f;
    standard.Color = {1.0f, 0.93f, 0.82f, 1};
    standard.SkyBox = Sky({0.28f, 0.42f, 0.68f, 1}, standard.FogColor);
    Enviroment matrix;
    matrix.Id = static_cast<int>(GameEnum::EnviromentType::Matrix);
    matrix.FogValue = 0.012f;
    matrix.FogColor = {0.05f, 0.16f, 0.08f, 1};
    matrix.AmbientColor = {0.10f, 0.28f, 0.14f, 1};
    matrix.Light = sun;
    matrix.LightValue = 0.7f;
    matrix.Color = {0.55f, 1.0f, 0.62f, 1};
    matrix.SkyBox = Sky({0.02f, 0.10f, 0.04f, 1}, matrix.FogColor);
    manager.EnviromentList = {standard, matrix};
}

EnviromentManager* Enviroments() {
    GameObject* sun = SceneKit::Sun({50, -30, 0}, Color::white(), 1.0f);
    auto* manager = GameObject::Create("EnviromentManager")->AddComponent<EnviromentManager>();
    AddEnviroments(*manager, sun->GetComponent<engine::Light>());
    return manager;
}

// A button of the menu bound to one handler of the scene's MenuManager.
GameObject* MenuButton(engine::Transform* parent, const std::string& name, const std::string& caption,
                       engine::Vector2 position, engine::Vector2 size, void (MenuManager::*handler)()) {
    return SceneKit::Button(parent, name, caption, position, size, [handler] {
        if (MenuManager* menu = MenuManager::Existing())
            (menu->*handler)();
    });
}

// A red dot at a menu button's top right corner while its feature has something new.
void Badge(engine::Transform& canvas, const char* button, GameEnum::NotifyType type) {
    engine::Transform* parent = canvas.Find(button);
    GameObject* holder = SceneKit::Panel(parent, "Notify_UI", {135, 40}, {44, 44}, {0, 0, 0, 0});
    auto* notify = holder->AddComponent<Notify_UI>();
    notify->Type = type;
    GameObject* dot = SceneKit::Icon(holder->transform(), "Icon", "circle", {0, 0}, 44);
    dot->GetComponent<engine::Image>()->SetColor({0.95f, 0.2f, 0.2f, 1});
    dot->SetActive(false);
    notify->Icon = dot;
}

// "n levels left" under a locked game type's button.
template <class Panel>
void LevelsLeft(engine::Transform& canvas, const char* button) {
    engine::Transform* parent = canvas.Find(button);
    GameObject* holder = SceneKit::Panel(parent, "LevelLeft", {0, -73}, {300, 36}, {0, 0, 0, 0});
    auto* panel = holder->AddComponent<Panel>();
    GameObject* body = SceneKit::Panel(holder->transform(), "Panel", {0, 0}, {300, 36}, {0, 0, 0, 0.55f});
    panel->TxtLevel = SceneKit::Text(body->transform(), "TxtLevel", "", {0, 0}, {300, 36}, 28);
    body->SetActive(false);
    panel->Panel = body;
}

void MenuBadges(engine::Transform& canvas) {
    Badge(canvas, "BottomMenuUI/ButtonGun", GameEnum::NotifyType::Gun);
    Badge(canvas, "BottomMenuUI/ButtonHelicopter", GameEnum::NotifyType::Helicopter);
    Badge(canvas, "ButtonGiant", GameEnum::NotifyType::Giant);
    Badge(canvas, "ButtonMatrix", GameEnum::NotifyType::Matrix);
    LevelsLeft<PanelGiantLevelLeft_UI>(canvas, "ButtonGiant");
    LevelsLeft<PanelMatrixLevelLeft_UI>(canvas, "ButtonMatrix");
}

// A hidden panel of a sub-mode in the game scene's interface.
GameObject* ModePanel(engine::Transform* canvas, const std::string& name) {
    GameObject* panel = SceneKit::Panel(canvas, name, {0, 440}, {600, 90}, {0, 0, 0, 0.35f});
    panel->SetActive(false);
    return panel;
}

// The advertising controllers of a scene that shows advertisements: the ad manager, the interstitial
// capping and the show switch the end-of-level popups ask.
void AddAds(bool withInterstitials) {
    GameObject* ads = GameObject::Create("AdsManager");
    ads->AddComponent<AdsManager>();
    if (!withInterstitials)
        return;
    ads->AddComponent<AdsCapping>()->Time = 30;
    ads->AddComponent<AdsShow>()->Type = AdsShowType::Direct;
}

// Every scene that plays sound has its own sound manager and sound pool, made before the objects
// that play on their creation (the menu's and the level's music).
void AddSound(engine::Scene& scene) {
    SoundSetup::CreateSoundManager();
    SoundSetup::CreateSoundPool(scene);
}

}  // namespace

void SetSettings(Settings settings) {
    CurrentSettings() = std::move(settings);
}

void BuildSplashScene(engine::Scene& scene) {
    engine::RenderSettings::Reset();
    AddSound(scene);
    SceneKit::MainCamera({0, 0, -10}, {0, 0, 0});
    GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
    SceneKit::FullPanel(canvas->transform(), "Background", Night);
    SceneKit::Label(canvas->transform(), "Title", "ROTORFALL", {0, 120}, {1200, 200}, 140);
    GameObject* back = SceneKit::Panel(canvas->transform(), "LoadingBar", {0, -300}, {900, 36}, BarBack);
    // The fill grows from the bar's left edge.
    GameObject* bar = SceneKit::Panel(back->transform(), "Bar", {-450, 0}, {900, 36}, BarFill);
    bar->GetComponent<engine::RectTransform>()->SetPivot({0, 0.5f});
    bar->GetComponent<engine::RectTransform>()->SetAnchoredPosition({-450, 0});
    bar->transform()->SetLocalScale({0.02f, 1, 1});

    AddAds(false);
    auto* splash = GameObject::Create("SplashManager")->AddComponent<SplashManager>();
    splash->Bar = bar->transform();

    // Long-lived services live on across every scene: a request or a cooling-off interval started
    // here must not end with the splash.
    GameObject* attribution = GameObject::Create("AttributionManager");
    attribution->AddComponent<AttributionManager>()->Key = CurrentSettings().AttributionKey;
    engine::DontDestroyOnLoad(attribution);
    GameObject* http = GameObject::Create("HTTPClientMain");
    http->AddComponent<HTTPClientMain>();
    engine::DontDestroyOnLoad(http);
    GameObject* remote = GameObject::Create("RemoteConfigExecute");
    remote->AddComponent<RemoteConfigExecute>();
    engine::DontDestroyOnLoad(remote);
    GameObject* appOpen = GameObject::Create("AdsAppOpenAds");
    appOpen->AddComponent<AdsAppOpenAds>()->CappingTime = 30;
    engine::DontDestroyOnLoad(appOpen);
    GameObject::Create("VeskExecute")->AddComponent<VeskExecute>();
}

void BuildMenuScene(engine::Scene& scene) {
    engine::RenderSettings::Reset();
    AddSound(scene);
    // Level with the showcase helicopter and a little above it, so it hangs between the side buttons
    // with the rooftops below and the skyline behind.
    GameObject* camera = SceneKit::MainCamera({0, 44.5f, -17}, {13, 0, 0});
    Enviroments();
    MenuShowcase::Build();
    GameObject* showCase = ShowCaseTemplate::Build(*camera->transform());
    GameObject::Create("MenuManager")->AddComponent<MenuManager>();
    AddAds(true);

    GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
    auto* menuUi = canvas->AddComponent<Menu_UI>();
    engine::Transform* c = canvas->transform();
    HudTemplate::BuildMenuBalances(*c);
    const engine::Vector2 side{300, 110};
    GameObject* title = SceneKit::Label(c, "Title", "ROTORFALL", {0, 320}, {1200, 180}, 120);
    title->GetComponent<engine::Text>()->SetShadow(true, {5, -5});  // over the backdrop's sky
    GameObject* level = SceneKit::Label(c, "PanelLevel_UI", "LEVEL 1", {0, 215}, {600, 80}, 52);
    level->GetComponent<engine::Text>()->SetShadow(true);
    level->AddComponent<PanelLevel_UI>()->TxtLevel = level->GetComponent<engine::Text>();
    // The shop, hangar and map buttons open as the campaign goes on; they sit in a bar of their own.
    GameObject* bar = SceneKit::FullPanel(c, "BottomMenuUI", {0, 0, 0, 0});
    auto* bottom = bar->AddComponent<BottomMenuUI>();
    engine::Transform* b = bar->transform();
    bottom->ButtonMap = MenuButton(b, "ButtonMap", "MAP", {-760, 200}, side, &MenuManager::OnClickMap);
    bottom->ButtonWeapon = MenuButton(b, "ButtonGun", "GUNS", {760, 200}, side, &MenuManager::OnClickGun);
    bottom->ButtonHangar =
        MenuButton(b, "ButtonHelicopter", "HANGAR", {760, 50}, side, &MenuManager::OnClickHelicopter);
    menuUi->UiList = {
        level,
        title,
        MenuButton(c, "ButtonPlay", "PLAY", {0, -330}, {520, 150}, &MenuManager::OnClickStartGame),
        MenuButton(c, "ButtonGiant", "GIANT", {-760, 50}, side, &MenuManager::OnClickGiant),
        MenuButton(c, "ButtonMatrix", "MATRIX", {-760, -100}, side, &MenuManager::OnClickMatrix),
        bar,
        MenuPopupTemplates::BuildSettings(*c),
    };
    // A build without outfits shows no locker button rather than an empty locker.
    if (!OutFitModels::ConfigList().empty()) {
        menuUi->UiList.emplace_back(SceneKit::Button(c, "ButtonOutFit", "OUTFITS", {760, -100}, side,
                                                     [] { PopupOutFit::Instance()->Show(); }));
    }
    MenuBadges(*c);
    // The green wash of the Matrix look, under the dialogs.
    GameObject* matrix = SceneKit::Panel(c, "PanelMatrix_UI", {0, 0}, {0, 0}, {0, 0, 0, 0});
    auto* matrixPanel = matrix->AddComponent<PanelMatrix_UI>();
    GameObject* wash = SceneKit::FullPanel(matrix->transform(), "Panel", {0.1f, 0.9f, 0.3f, 0.12f});
    wash->GetComponent<engine::Image>()->SetRaycastTarget(false);
    wash->SetActive(false);
    matrixPanel->Panel = wash;
    MenuPopupTemplates::Build(*c, showCase);
    MapTemplates::Build(*c);
    PopupTemplates::BuildMenuPopups(*c);
    PopupTemplates::BuildMessages(*c);
}

void BuildLoadingScene(engine::Scene&) {
    engine::RenderSettings::Reset();
    SceneKit::MainCamera({0, 0, -10}, {0, 0, 0});
    GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
    SceneKit::FullPanel(canvas->transform(), "Background", Night);
    SceneKit::Label(canvas->transform(), "TxtLoading", "LOADING...", {0, 0}, {1000, 160}, 90);
    GameObject::Create("LoadingManager")->AddComponent<LoadingManager>();
}

void BuildGameScene(engine::Scene& scene) {
    engine::RenderSettings::Reset();
    engine::RenderSettings::fog = true;
    // The Giant waves keep the scene's own look (the other types bring theirs): a clear day, so the
    // giants show across town.
    engine::RenderSettings::fogDensity = 0.0035f;
    AddSound(scene);
    AddAds(true);
    Enviroments();

    // The helicopter with the player's rig in it; the helicopter template fills in its body.
    GameObject* helicopter = GameObject::Create("Helicopter");
    helicopter->transform()->SetPosition({0, 20, 0});
    auto* controller = helicopter->AddComponent<HellicopterController>();
    controller->Follow = helicopter->AddComponent<engine::SplineFollower>();
    HelicopterTemplate::Build(*helicopter);
    GameObject* player = GameObject::Create("Player", helicopter->transform());
    // At the open door on the side the rig faces (-x), so the cabin floor does not fill the view
    // when the player looks down into the street.
    player->transform()->SetLocalPosition({-HelicopterTemplate::DoorEdge, 0, 0});
    PlayerRigTemplate::Build(*player);
    // What the finish and the crash hide is the rig's arms and gun: the rig itself carries the world
    // camera that the outside cameras take over, and the time handle the crash slows time with.
    engine::Transform* arms = player->transform()->Find("CameraWorld/Arms");
    controller->Player = arms ? arms->gameObject() : player;
    controller->PlayerRig = player;
    // The hit effects and floating labels the zombies take from the effect pool.
    engine::SpawnPool& effects =
        engine::PoolManager::Of(scene).CreatePool(std::string(PoolUtils::EffectPool));
    ZombieTemplate::AddEffects(effects);
    effects.AddTemplate(BossTemplate::BulletHit(), 8);
    GiantTemplate::AddEffects(effects);

    GameObject* canvas = SceneKit::ScreenCanvas("Canvas");
    engine::Transform* c = canvas->transform();
    TouchControlsTemplate::Build(*c);
    CameraRigTemplate::Build(*c);
    HudTemplate::BuildGameHud(*c, controller);
    auto* killAll = GameObject::Create("KillAllMode", c)->AddComponent<KillAllMode>();
    killAll->Panel = ModePanel(c, "PanelKillAll");
    ZombieIndicatorTemplate::BuildKillAllArrow(*killAll->Panel->transform());
    GameObject* pointer = SceneKit::Label(c, "IndicatorTutorial", "KILL THEM ALL!", {0, 200}, {900, 120}, 70);
    pointer->GetComponent<engine::Text>()->SetShadow(true);
    pointer->SetActive(false);
    killAll->IndicatorTutorial = pointer;
    AceModeTemplate::Build(*c);
    BossTemplate::BuildMode(*c, *helicopter);
    auto* giant = GameObject::Create("GiantMode", c)->AddComponent<GiantMode>();
    giant->Panel = ModePanel(c, "PanelGiant");
    // Below the balances bar, which fills the top of the screen.
    giant->Panel->GetComponent<engine::RectTransform>()->SetAnchoredPosition({0, 330});
    SceneKit::Label(giant->Panel->transform(), "TxtHostageTitle", "HOSTAGES", {-90, 0}, {340, 80}, 50);
    GameObject* hostages =
        SceneKit::Label(giant->Panel->transform(), "TxtNumberHostage", "0", {170, 0}, {160, 80}, 64);
    giant->TxtNumberHostage = hostages->GetComponent<engine::Text>();
    GameObject* fireHint = SceneKit::Panel(c, "Tutorial_UI", {0, -300}, {900, 100}, {0, 0, 0, 0});
    auto* tutorial = fireHint->AddComponent<Tutorial_UI>();
    GameObject* fireHintPanel =
        SceneKit::Label(fireHint->transform(), "Panel", "HOLD FIRE TO SHOOT!", {0, 0}, {900, 100}, 64);
    fireHintPanel->GetComponent<engine::Text>()->SetShadow(true);
    fireHintPanel->SetActive(false);
    tutorial->Panel = fireHintPanel;
    auto* tutorialGiant = GameObject::Create("Tutorial_Giant_UI", c)->AddComponent<Tutorial_Giant_UI>();
    tutorialGiant->Panel = SceneKit::Label(c, "PanelTutorialGiant", "LIFT YOUR FINGER FROM FIRE TO SHOOT",
                                           {-200, -120}, {1100, 90}, 48);
    tutorialGiant->Panel->GetComponent<engine::Text>()->SetShadow(true);
    tutorialGiant->Panel->SetActive(false);
    ZombieIndicatorTemplate::BuildBloodWarning(*c);
    // The dialogs last, so they draw over the controls and panels.
    PopupTemplates::BuildEndOfLevelPopups(*c);

    GameObject* shadow = GameObject::Create("ShadowCity");
    shadow->AddComponent<ShadowCity_UI>()->Panel = shadow;
    shadow->GetComponent<ShadowCity_UI>()->ColorMatrix = {0.10f, 0.45f, 0.18f, 1};
    GameObject* matrixLight = GameObject::Create("LightMatrix");
    matrixLight->AddComponent<engine::Light>(engine::LightType::Point)->SetColor({0.4f, 1.0f, 0.5f, 1});
    matrixLight->SetActive(false);
    GameObject::Create("EnviromentLight_UI")->AddComponent<EnviromentLight_UI>()->LightMatrix = matrixLight;

    // The win's fade to black covers everything, the popups too.
    GameObject* fadeCanvas = SceneKit::ScreenCanvas("CanvasFade", 100);
    GameObject* fade = SceneKit::FullPanel(fadeCanvas->transform(), "Fade", {0, 0, 0, 0});
    auto* fadeImage = fade->AddComponent<engine::Image>();
    fadeImage->SetColor({0, 0, 0, 0});
    fadeImage->SetRaycastTarget(false);
    fade->SetActive(false);
    fadeCanvas->AddComponent<FadeOut_UI>()->Fade = fadeImage;
    PopupTemplates::BuildMessages(*fadeCanvas->transform());

    // Last, so that the player and the helicopter exist when the session looks for them.
    GameObject::Create("GameManager")->AddComponent<GameManager>();
}

}  // namespace SceneBuilders
