#include "game/bot/AutoplayRun.h"

#include <cstdio>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/DriverRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/actors/LevelManager.h"
#include "game/ads/Ads_HelicopterClaim.h"
#include "game/bot/AutoplayBot.h"
#include "game/bot/BotShop.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/WeaponModels.h"
#include "game/ui/GameManager.h"
#include "game/ui/GunSlot.h"
#include "game/ui/PanelKill_UI.h"
#include "game/ui/PopupGiantMap.h"
#include "game/ui/PopupMatrixMap.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/PopupWin.h"
#include "game/ui/TabContentGun.h"
#include "sdk/AdScreen.h"

namespace {

// How long the bot lets a screen settle before it presses on (unscaled seconds).
constexpr double SettleTime = 1.0;
// After an outcome, the popup is left up this long before its button is pressed: the win popup
// counts the prize after the helicopter progress bar has filled, about three seconds in.
constexpr double ReadTime = 5.0;
// The win popup shows its next button once the prize is counted and its offers are done; past this
// the bot presses anyway (the popup refuses until the level is advanced).
constexpr double NextWait = 20.0;

bool Shown(const char* popup) {
    const auto* getter = engine::DriverRegistry::FindValue(popup, "IsShow");
    if (!getter)
        return false;
    const std::optional<nlohmann::json> value = (*getter)();
    return value && value->is_boolean() && value->get<bool>();
}

// Calls a button handler as the driver's "call" does; false when it is not there to call.
bool Press(const char* target, const char* method, const nlohmann::json& args = nlohmann::json::array()) {
    const auto* entry = engine::DriverRegistry::FindMethod(target, method);
    if (!entry || (entry->live && !entry->live()))
        return false;
    if (auto error = entry->call(args)) {
        engine::Log::Warn("autoplay: {}.{} refused: {}", target, method, *error);
        return false;
    }
    return true;
}

bool NextShown() {
    const PopupWin* popup = PopupWin::Existing();
    return popup && popup->ButtonExit && popup->ButtonExit->activeInHierarchy();
}

// A wave map with a wave left to play and the entry to pay for it.
template <class Map>
bool WavesLeft() {
    const GameData& data = GameModels::GetData();
    const WaveMapRules& rules = Map::Rules;
    return rules.IsOpen(data) && rules.Progress(data) <= rules.Waves && GameSession::Balance(rules.Entry) > 0;
}

// Opens the map from its menu button, then taps its play button once it has opened; true once the
// play button has been tapped.
template <class Map>
bool OpenAndPlay(const char* menuButton, const char* mapName, double& openedAt, double now) {
    Map* map = Map::Existing();
    if (!map || !map->IsShow()) {
        if (openedAt < 0 && Press("MenuManager", menuButton))
            openedAt = now;
        return false;
    }
    // The map grows in; its play button is tapped once it is there to see.
    if (now - openedAt < SettleTime || !map->ButtonPlay || !map->ButtonPlay->activeInHierarchy())
        return false;
    return Press(mapName, "OnClickPlay");
}

}  // namespace

AutoplayRun& AutoplayRun::Instance() {
    static AutoplayRun* run = new AutoplayRun();  // outlives the loop's teardown at exit
    return *run;
}

void AutoplayRun::Start(int levels) {
    AutoplayRun& run = Instance();
    run = AutoplayRun();
    run._levels = levels;
    run._started = true;
    run._wallStart = std::chrono::steady_clock::now();
    AutoplayBot::Instance().SetActive(true, AutoplayBot::Instance().accuracy());
}

std::string AutoplayRun::Describe(const Outcome& o) {
    return o.Level + " " + o.Mode + ": " + (o.Won ? "won" : "lost") + " in " + std::to_string(o.Seconds) +
           " s, " + std::to_string(o.Kills) + (o.Kills == 1 ? " kill" : " kills");
}

void AutoplayRun::OnReset() {
    *this = AutoplayRun();
}

void AutoplayRun::OnEndOfFrame() {
    if (!_started)
        return;
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    const double now = engine::Time::unscaledTimeAsDouble();
    if (scene != _scene) {
        _scene = scene;
        _sceneSince = now;
        _startAsked = false;
        _shopped = false;
        _reported = false;
        _endedAt = -1;
        _mapOpenedAt = -1;
        if (scene == Constants::GameScene) {
            _current = {};
            _current.Level = GameManager::LevelTemplateName(GameManager::GameType, GameModels::GetData());
        }
    }
    if (now - _sceneSince < SettleTime)
        return;
    // An advertisement covers the game: wait for its close button and press it, as a player would.
    if (sdk::AdScreen::IsOpen()) {
        if (sdk::AdScreen::CanClose())
            sdk::AdScreen::Close();
        return;
    }
    if (scene == Constants::MenuScene)
        InMenu();
    else if (scene == Constants::GameScene)
        InGame();
}

void AutoplayRun::InMenu() {
    if (Shown("PopupComingSoon")) {
        // The campaign has no further level in this build: the notice is closed as a player would,
        // and the run goes on in the wave maps.
        const std::string next =
            GameManager::LevelTemplateName(GameEnum::GameType::Rescue, GameModels::GetData());
        std::printf("%s: not in this build yet; on to the Giant and Matrix waves\n", next.c_str());
        std::fflush(stdout);
        Press("PopupComingSoon", "Hide");
        _campaignOver = true;
        _startAsked = false;
        _sceneSince = engine::Time::unscaledTimeAsDouble();
        return;
    }
    // Offers that stand between the menu and the level are turned down.
    if (Shown("PopupTryGun")) {
        Press("PopupTryGun", "OnClickNoThanks");
        return;
    }
    if (!Shop())
        return;
    if (_campaignOver) {
        PlayWaves();
        return;
    }
    if (!_startAsked)
        _startAsked = Press("MenuManager", "OnClickStartGame");
}

void AutoplayRun::PlayWaves() {
    if (_startAsked)
        return;
    const double now = engine::Time::unscaledTimeAsDouble();
    if (WavesLeft<PopupGiantMap>()) {
        _startAsked = OpenAndPlay<PopupGiantMap>("OnClickGiant", "PopupGiantMap", _mapOpenedAt, now);
        return;
    }
    if (PopupGiantMap* giant = PopupGiantMap::Existing(); giant && giant->IsShow()) {
        Press("PopupGiantMap", "Hide");
        return;
    }
    if (WavesLeft<PopupMatrixMap>()) {
        _startAsked = OpenAndPlay<PopupMatrixMap>("OnClickMatrix", "PopupMatrixMap", _mapOpenedAt, now);
        return;
    }
    const GameData& data = GameModels::GetData();
    std::printf(
        "autoplay: nothing left to play (Giant wave %d/%d, Matrix wave %d/%d, %d energy, %d phones)\n",
        GiantMapRules.Progress(data) - 1, GiantMapRules.Waves, MatrixMapRules.Progress(data) - 1,
        MatrixMapRules.Waves, GameSession::Balance(Currency::Energy),
        GameSession::Balance(Currency::MatrixPhone));
    _startAsked = true;
    End();
}

bool AutoplayRun::Shop() {
    if (_shopped)
        return true;
    const PopupWeapon* shop = PopupWeapon::Existing();
    if (!shop || !shop->IsShow()) {
        // Opened here; its slots are drawn from the record as it shows, and read on the next frame.
        _shopped = !Press("MenuManager", "OnClickGun");
        return _shopped;
    }
    std::vector<GunSlot*> slots;
    std::vector<BotShop::Offer> offers;
    if (const TabContentGun* tab = engine::FindObjectOfType<TabContentGun>())
        for (const auto& ref : tab->Slots)
            if (GunSlot* slot = ref.Get(); slot && slot->Id() == slot->WeaponConfig.Id)
                if (slot->gameObject()->activeInHierarchy()) {
                    slots.push_back(slot);
                    offers.push_back(
                        {slot->WeaponConfig, ShopRules::TapOf(slot->State(), slot->WeaponConfig.Money)});
                }
    const int pick = BotShop::Pick(offers);
    if (pick >= 0 && slots[pick]->WeaponConfig.Id != WeaponModels::GetData().EquipId) {
        const bool buying = offers[pick].Tap == ShopRules::TapResult::Buy;
        slots[pick]->OnClick();
        std::printf("autoplay: %s the %s\n", buying ? "bought" : "equipped",
                    slots[pick]->WeaponConfig.Name.c_str());
        std::fflush(stdout);
    }
    Press("PopupWeapon", "Exit");
    _shopped = true;
    return true;
}

void AutoplayRun::InGame() {
    const double now = engine::Time::unscaledTimeAsDouble();
    if (!_reported) {
        if (Shown("PopupWin"))
            Finish(true);
        else if (Shown("PopupLose"))
            Finish(false);
        if (_reported)
            _endedAt = now;
        return;
    }
    if (now - _endedAt < ReadTime)
        return;
    if (_levels > 0 && static_cast<int>(_outcomes.size()) >= _levels) {
        End();
        return;
    }
    if (_current.Won && !NextShown()) {
        // A player can press only the button on the screen; the helicopter claim in front of it is
        // turned down.
        if (PopupWin* popup = PopupWin::Existing()) {
            Ads_HelicopterClaim* claim = popup->AdsHelicopterClaim.Get();
            if (claim && claim->gameObject()->activeInHierarchy())
                claim->OnClickNoThanks();
        }
        if (now - _endedAt < NextWait)
            return;
    }
    if (_current.Won ? Press("PopupWin", "OnClickNext") : Press("PopupLose", "OnClickReplay"))
        _endedAt = now + 1e9;
}

void AutoplayRun::End() {
    int won = 0;
    for (const Outcome& o : _outcomes) won += o.Won;
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - _wallStart).count();
    std::printf("autoplay: %zu levels played, %d won, in %.0f s of game time and %.1f s of wall time\n",
                _outcomes.size(), won, engine::Time::unscaledTimeAsDouble(), wall);
    std::fflush(stdout);
    _started = false;
    _finished = true;
    engine::Application::Quit();
}

void AutoplayRun::Finish(bool won) {
    _reported = true;
    _current.Won = won;
    if (const LevelManager* level = LevelManager::Existing())
        _current.Mode = std::string(GameEnum::ToString(level->GameChildType));
    if (const GameManager* game = GameManager::Existing())
        _current.Seconds = game->PlayedSeconds();
    if (const PanelKill_UI* kills = PanelKill_UI::Existing())
        _current.Kills = kills->TotalKill();
    _outcomes.push_back(_current);
    // The run's one product: a line per level on standard output (there is no driver on it here).
    std::printf("%s\n", Describe(_current).c_str());
    std::fflush(stdout);
}
