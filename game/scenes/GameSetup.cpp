/*
 * Connects the game to the engine: Entry hands the application a set of callbacks, and Register,
 * its set-up callback, does the start-up work. Scenes and templates are registered first, and the
 * build settings are read on the way and pushed into the static configuration of the services that
 * use them. The event log, the navigation mesh folders, the driver entries and the bot follow.
 * Driver entries are small closures that look their object up at each call, because they are
 * registered once while scene objects come and go.
 */
#include "game/scenes/GameSetup.h"

#include <filesystem>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavMesh.h"
#include "engine/prefs/DataFolder.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextFile.h"
#include "game/actors/Cannon.h"
#include "game/actors/Crosswalk.h"
#include "game/actors/EnemyShooterController.h"
#include "game/actors/LevelAce.h"
#include "game/actors/LevelCrossingController.h"
#include "game/actors/LevelManager.h"
#include "game/actors/TrafficLight.h"
#include "game/ads/AdsDriverEntries.h"
#include "game/ads/AdsManager.h"
#include "game/bot/Autoplay.h"
#include "game/foundation/Constants.h"
#include "game/player/PlayerDriverEntries.h"
#include "game/scenes/BuildSettings.h"
#include "game/scenes/LevelTemplates.h"
#include "game/scenes/NavMeshBake.h"
#include "game/scenes/OnScreenReport.h"
#include "game/scenes/SceneBuilders.h"
#include "game/scenes/ShowcaseScene.h"
#include "game/services/HTTPClientMain.h"
#include "game/services/RemoteConfigExecute.h"
#include "game/showcase/ZombieController.h"
#include "game/showcase/ZombieTextureSwap.h"
#include "game/templates/CarTemplate.h"
#include "game/templates/GiantTemplate.h"
#include "game/templates/ShooterTemplate.h"
#include "game/templates/ZombieTemplate.h"
#include "game/ui/AceMode.h"
#include "game/ui/GameManager.h"
#include "game/ui/ItemIcons.h"
#include "game/ui/MenuManager.h"
#include "game/ui/UiDriverEntries.h"
#include "sdk/AdSimulator.h"
#include "sdk/EventLog.h"
#include "sdk/MainThread.h"
#include "sdk/RemoteConfigService.h"

namespace GameSetup {

namespace {

using engine::DriverRegistry;
using nlohmann::json;

// The build settings: --settings FILE, else config/settings.json beside the content folder. A missing
// or unreadable file keeps the defaults (and says so); no value read here is ever logged.
SceneBuilders::Settings ReadSettings(const engine::AppOptions& options) {
    SceneBuilders::Settings settings;
    std::filesystem::path file =
        options.settings ? *options.settings
                         : engine::Resources::ContentRoot().parent_path() / "config" / "settings.json";
    // A directory, a pipe or a huge file is refused without blocking.
    engine::TextFileRead read = engine::ReadTextFile(file, BuildSettings::MaxBytes);
    // Returning here skips the Configure calls below, so the services stay as they were.
    if (!read) {
        engine::Log::Error("settings: cannot read {}: it {}; using the defaults", file.string(), read.Error);
        return settings;
    }
    const BuildSettings::Parsed parsed = BuildSettings::Parse(*read.Text);
    // Problems can come with or without Settings: after a mistyped member the rest is still used,
    // while text that is no JSON object ends at the return below.
    for (const std::string& problem : parsed.Problems)
        engine::Log::Error("settings: {}: {}; {}", file.string(), problem,
                           parsed.Settings ? "that member keeps its default" : "using the defaults");
    if (!parsed.Settings)
        return settings;
    const BuildSettings& values = *parsed.Settings;
    // Of all the values, the attribution key alone travels in the returned Settings; the others go
    // straight to static setters.
    settings.AttributionKey = values.AttributionKey;
    if (values.GameUrl)
        Constants::SetGameUrl(*values.GameUrl);
    AdsManager::Configure(values.Ads);
    RemoteConfigExecute::Configure(values.RemoteConfigUrl);
    // Resolved against the settings file's folder, not the working directory: "conf/settings.json"
    // naming "remote.json" gives "conf/remote.json". An absolute name replaces the folder.
    if (!values.RemoteConfigFile.empty())
        sdk::RemoteConfigService::SetSource(file.parent_path() / values.RemoteConfigFile);
    HTTPClientMain::Configure(values.Http);
    // An absent "ads" leaves the simulator alone, whereas an empty object is still handed to it.
    if (values.AdSimulation) {
        if (auto problem = sdk::AdSimulator::Apply(*values.AdSimulation))
            engine::Log::Error("settings: \"ads\" in {}: {}; the ad services keep their defaults",
                               file.string(), *problem);
    }
    return settings;
}

// Paired with the Close in the entry's shutDown.
void OpenEventLog(const engine::AppOptions& options) {
    sdk::EventLog::Options log;
    log.DataFolder = engine::DataFolder(options.dataDir);
    log.JsonLinesFile = options.events;
    sdk::EventLog::Current().Open(log);
}

// Makes a test for whether a T exists at the moment it is asked. It is a closure and not a bool
// because the entry is registered long before the object it asks about need exist.
template <class T>
DriverRegistry::Live LiveIn() {
    return [] { return T::Existing() != nullptr; };
}

// The strings are independent of the C++ names: "_indexSuccess" is answered by IndexSuccess(), so
// renaming a method does not change what a driver asks for. The three GameManager values are
// statics and have an answer in any scene; the values of level objects are nullopt while no such
// object exists.
void RegisterDriverEntries() {
    DriverRegistry::RegisterValue("GameManager", "GameType", []() -> std::optional<json> {
        return std::string(GameEnum::ToString(GameManager::GameType));
    });
    DriverRegistry::RegisterValue("GameManager", "IsEndGame",
                                  []() -> std::optional<json> { return GameManager::IsEndGame; });
    DriverRegistry::RegisterValue("GameManager", "IsBlood",
                                  []() -> std::optional<json> { return GameManager::IsBlood; });
    DriverRegistry::RegisterValue("LevelManager", "GameChildType", []() -> std::optional<json> {
        LevelManager* level = LevelManager::Existing();
        if (!level)
            return std::nullopt;
        return std::string(GameEnum::ToString(level->GameChildType));
    });
    DriverRegistry::RegisterValue("AceMode", "StageCount", []() -> std::optional<json> {
        const AceMode* mode = AceMode::Existing();
        // The explicit optional gives both branches one type; a bare number and nullopt have none
        // in common.
        return mode ? std::optional<json>(mode->StageCount()) : std::nullopt;
    });
    DriverRegistry::RegisterValue("LevelAce", "_indexSuccess", []() -> std::optional<json> {
        const LevelAce* level = LevelAce::Existing();
        return level ? std::optional<json>(level->IndexSuccess()) : std::nullopt;
    });
    DriverRegistry::RegisterValue("LevelAce", "_isLose", []() -> std::optional<json> {
        const LevelAce* level = LevelAce::Existing();
        return level ? std::optional<json>(level->IsLose()) : std::nullopt;
    });
    DriverRegistry::RegisterComponentField<EnemyShooterController>(
        "EnemyShooterController", "IsDeath", [](const EnemyShooterController& s) { return s.IsDeath(); });
    // Street life and the showcase, for scenarios that watch them.
    DriverRegistry::RegisterComponentField<Cannon>("Cannon", "IsShoot",
                                                   [](const Cannon& c) { return c.IsShoot(); });
    DriverRegistry::RegisterComponentField<TrafficLight>("TrafficLight", "isGreen",
                                                         [](const TrafficLight& l) { return l.isGreen; });
    DriverRegistry::RegisterComponentField<Crosswalk>("Crosswalk", "CanCross",
                                                      [](const Crosswalk& c) { return c.CanCross; });
    DriverRegistry::RegisterComponentField<LevelCrossingController>(
        "LevelCrossingController", "trainCrossing",
        [](const LevelCrossingController& c) { return c.trainCrossing; });
    DriverRegistry::RegisterComponentField<ZombieTextureSwap>(
        "ZombieTextureSwap", "currentTexture", [](const ZombieTextureSwap& z) { return z.currentTexture; });
    DriverRegistry::RegisterComponentField<ZombieController>(
        "ZombieController", "isRotating", [](const ZombieController& z) { return z.isRotating; });

    using Handler = void (MenuManager::*)();
    // One signature for all handlers lets a table of member pointers serve: another button of this
    // kind needs only a row here.
    const std::pair<const char*, Handler> menu[] = {
        {"OnClickStartGame", &MenuManager::OnClickStartGame},
        {"OnClickMap", &MenuManager::OnClickMap},
        {"OnClickGiant", &MenuManager::OnClickGiant},
        {"OnClickMatrix", &MenuManager::OnClickMatrix},
        {"OnClickGun", &MenuManager::OnClickGun},
        {"OnClickHelicopter", &MenuManager::OnClickHelicopter},
        {"OnClickSetting", &MenuManager::OnClickSetting},
    };
    for (const auto& [name, handler] : menu) {
        // The closure calls through Existing() without a null test, so it depends on the LiveIn
        // test registered beside it being asked first. The handler is copied by an init-capture
        // because C++17 does not let a lambda capture a structured binding by name.
        DriverRegistry::RegisterMethod("MenuManager", name, LiveIn<MenuManager>(),
                                       [handler = handler](const json&) -> std::optional<std::string> {
                                           (MenuManager::Existing()->*handler)();
                                           return std::nullopt;
                                       });
    }
}

// The interface hooks (tap, press, release, text) are the application's; the game adds its event log
// and the bot.
void FillDriverHooks(engine::DriverHooks& hooks) {
    // The hooks ask for the current log and simulator at each call and keep no pointer to either.
    hooks.events = [] { return sdk::EventLog::Current().EventsJson(); };
    hooks.ads = [](const json& command) { return sdk::AdSimulator::Apply(command); };
    // Only a run that draws has a picture to report on.
    if (hooks.screenshot)
        hooks.onscreen = OnScreenReport::Report;
    Autoplay::FillDriverHooks(hooks);
}

}  // namespace

// Hands over scene names with their builder functions; no scene is built here. The settings are
// stored in SceneBuilders before any of those builders can need them. The report on the level
// templates is for callers that want the list; Register drops it.
LevelTemplates::Report RegisterScenesAndTemplates(const engine::AppOptions& options) {
    engine::SceneManager::RegisterScene(FirstScene, SceneBuilders::BuildSplashScene);
    engine::SceneManager::RegisterScene(std::string(Constants::MenuScene), SceneBuilders::BuildMenuScene);
    engine::SceneManager::RegisterScene(std::string(Constants::LoadingScene),
                                        SceneBuilders::BuildLoadingScene);
    engine::SceneManager::RegisterScene(std::string(Constants::GameScene), SceneBuilders::BuildGameScene);
    engine::SceneManager::RegisterScene(std::string(ShowcaseScene::Name), ShowcaseScene::Build);
    SceneBuilders::SetSettings(ReadSettings(options));
    ZombieTemplate::RegisterAll();
    GiantTemplate::RegisterAll();
    CarTemplate::RegisterAll();
    ShooterTemplate::Register();
    return LevelTemplates::RegisterAll();
}

// The order matters at the top: the first call reads the build settings, so the services are
// configured before the event log opens and before the driver entries and the bot are set up.
void Register(const engine::AppOptions& options) {
    RegisterScenesAndTemplates(options);
    OpenEventLog(options);
    // A level's navigation mesh comes from the meshes the build baked for the shipped levels; one
    // the bake does not hold (a level changed since) is built on its first load and read from the
    // data folder on the next.
    if (const std::optional<std::filesystem::path> folder = engine::DataFolder(options.dataDir))
        engine::NavMesh::SetBuildCacheFolder(*folder / "navmesh");
    // Both folders are optional: when one is absent its setter is simply not called.
    if (const std::optional<std::filesystem::path> baked = engine::Resources::BakedRoot())
        engine::NavMesh::SetBakedFolder(*baked / NavMeshBake::Folder);
    RegisterDriverEntries();
    ItemIcons::Register();
    PlayerDriverEntries::Register();
    UiDriverEntries::Register();
    AdsDriverEntries::Register();
    Autoplay::SetUp(options);
}

// Picks the first scene and fills in callbacks; nothing else runs until the application calls
// them. Register gets its options from whoever calls setUp, not from the argument given here.
engine::GameEntry Entry(const engine::AppOptions& options) {
    engine::GameEntry entry;
    entry.firstScene = options.showcase ? std::string(ShowcaseScene::Name) : FirstScene;
    entry.setUp = Register;
    entry.driverHooks = FillDriverHooks;
    // The list holds bare pointers and owns nothing, so each service has to outlive the
    // application's use of it.
    entry.services = [] {
        std::vector<engine::FrameHooks*> services = Autoplay::Services();
        services.push_back(&sdk::MainThread::Service());
        return services;
    };
    entry.shutDown = [] { sdk::EventLog::Current().Close(); };
    return entry;
}

}  // namespace GameSetup
