/*
 * Sets up the game scene and carries a level from its start to its popup. Awake fills the session
 * state, loads the level, starts the second counter and subscribes to the session's two outcome
 * events. A win passes through the fade before its popup, while a loss opens its popup directly.
 * The callbacks hold a checked reference to this object, because the session outlives the scene.
 */
#include "game/ui/GameManager.h"

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "game/actors/LevelManager.h"
#include "game/foundation/Constants.h"
#include "game/foundation/PrefapUtils.h"
#include "game/helicopter/HellicopterController.h"
#include "game/models/GameModels.h"
#include "game/models/GameSave.h"
#include "game/models/WeaponModels.h"
#include "game/player/Character.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/services/GameAnalytic.h"
#include "game/ui/FadeOut_UI.h"
#include "game/ui/PopupLose.h"
#include "game/ui/PopupWin.h"

using GameEnum::GameChildType;

namespace {
constexpr const char* TimeRoutineName = "TimeRoutine";
constexpr const char* WinRoutineName = "WinRoutine";
}  // namespace

void GameManager::Awake() {
    SingletonGame::Awake();
    Player = engine::FindObjectOfType<Character>();
    Helicopter = engine::FindObjectOfType<HellicopterController>();
    LoadLevel();
    engine::Application::targetFrameRate = 60;
    IsBlood = GameSave::IsBloodOn();
    // The flag lives in the session and survives a scene change, so it is cleared here; left set
    // by the last level, it would keep the end popups of this one from opening.
    IsEndGame = false;
    StartRoutine(TimeRoutineName, TimeRoutine());
    engine::Ref<GameManager> self(this);
    // The subscription is kept in a member, so it is held as long as this object is.
    _onWon = GameSession::Listen(GameSession::Current().LevelWon, [self] {
        if (self)
            self->Win();
    });
    _onLost = GameSession::Listen(GameSession::Current().LevelLost, [self] {
        if (self)
            self->Lose();
    });
}

std::string GameManager::LevelTemplateName(GameEnum::GameType type, const GameData& data) {
    switch (type) {
        case GameEnum::GameType::Rescue:
            return "Level_" + std::to_string(data.MaxLevelRescue);
        case GameEnum::GameType::Giant:
            return "G_Level_" + std::to_string(data.MaxLevelGiant);
        case GameEnum::GameType::Matrix:
            return "M_Level_" + std::to_string(data.MaxLevelMatrix);
    }
    // Reached only by a value outside the three types.
    return {};
}

bool GameManager::LevelShipped(GameEnum::GameType type, const GameData& data) {
    // Builds the name with the same function LoadLevel uses, so the check and the load cannot
    // disagree about the template.
    return engine::Resources::Has(LevelTemplateName(type, data));
}

void GameManager::LoadLevel() {
    const std::string name = LevelTemplateName(GameType, GameModels::GetData());
    if (!LevelShipped(GameType, GameModels::GetData())) {
        // The menu's gate keeps players from here; a game scene without its level is a dead end.
        engine::Log::Error("GameManager: this build has no level '{}'; back to the menu", name);
        engine::SceneManager::LoadScene(Constants::MenuScene);
        // Returns before the analytics calls, so a level that was not loaded is not reported as
        // played.
        return;
    }
    PrefapUtils::LoadPrefab(name, true, nullptr);
    GameAnalytic::PlayLevelFunnel();
    GameAnalytic::PlayLevel();
    GameAnalytic::WeaponEquip(WeaponModels::GetData().EquipId);
}

engine::Routine GameManager::TimeRoutine() {
    for (;;) {
        // Waits first, so the count goes up only after a full second: 2.9 s of play count as 2.
        co_await engine::WaitForSeconds{1.0f};
        ++_time;
    }
}

void GameManager::StopTime() {
    StopRoutine(TimeRoutineName);
}

void GameManager::Win() {
    engine::Ref<GameManager> self(this);
    // The rest of the win runs inside the fade's callback, at full black, or at once when the fade
    // has no image. The scene may have gone by then, hence the check on self.
    FadeOut_UI::Instance()->ShowFade([self] {
        GameManager* game = self.Get();
        if (!game)
            return;
        // Restores normal speed first, so that the flight and the popup delay below start at
        // normal time.
        PlayerTimeHandle::Instance()->SlowMotion(1.0f);
        const GameChildType mode = LevelManager::Instance()->GameChildType;
        // These two modes open the popup straight away and return, skipping the helicopter's
        // flight and the delayed routine.
        if (mode == GameChildType::Boss || mode == GameChildType::Giant) {
            PopupWin::Instance()->Show();
            return;
        }
        if (HellicopterController* helicopter = Helicopter.Get())
            helicopter->FinishFlying();
        game->StartRoutine(WinRoutineName, game->WinRoutine());
    });
}

engine::Routine GameManager::WinRoutine() {
    // The wait begins at full black. The fade holds 0.5 s and clears over 1 s, so at normal speed
    // the popup opens about 1.5 s after the picture is back.
    co_await engine::WaitForSeconds{WinPopupDelay};
    PopupWin::Instance()->Show();
    StopTime();
}

void GameManager::Lose() {
    PopupLose::Instance()->Show();
    // Stops the counter before its value is reported as the time of death.
    StopTime();
    GameAnalytic::TimeDie(_time);
}

std::string_view GameManager::GetBlood() {
    return GameSession::Current().BloodEffect();
}
