/*
 * Closes a level as lost and offers a way past it. Show marks the game as ended, opens the popup,
 * reports the loss and hooks up the rewarded advertisement. Its reward comes back to OnSkipReward,
 * which advances the progress, takes the cost, opens the mission's items and returns to the menu.
 * Replay goes through the loading scene instead.
 */
#include "game/ui/PopupLose.h"

#include "engine/core/SceneManager.h"
#include "game/actors/LevelManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/ads/AdsShow.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/GripModels.h"
#include "game/models/MissionModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/services/GameAnalytic.h"
#include "game/session/GameSession.h"
#include "game/ui/EndLevelRules.h"
#include "game/ui/GameManager.h"

using EndLevelRules::WinOffer;
using GameEnum::GameChildType;
using GameEnum::GameType;

namespace {
template <class Model, class Rows>
void OpenAll(const Rows& rows) {
    for (const auto& row : rows) Model::Open(row.Id);
}
}  // namespace

void PopupLose::Show() {
    // IsEndGame is shared with the rest of the level, so a level that has already ended does not
    // show this popup.
    if (GameManager::IsEndGame)
        return;
    GameManager::IsEndGame = true;
    if (PopupBase)
        PopupBase->Show();
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotion(1.0f);
    GameAnalytic::PlayLevelLose();
    GameAnalytic::PlayLoseLevelFunnel();
    // The handler is added, not replaced. The IsEndGame guard above keeps a repeated Show from
    // adding a second one, which would request two videos for one click.
    if (ButtonWatchAds) {
        ButtonWatchAds->ClickCallback +=
            [] { AdsManager::Instance()->ShowRewardVideo(AdsRewardID::SkipLevel, OnSkipReward); };
    }
    if (AdsShow* ads = AdsShow::Existing())
        ads->ShowInterDirect();
}

// Static and free of popup state: what it needs comes from the managers and models at the time of
// the reward.
void PopupLose::OnSkipReward(int id) {
    if (id != AdsRewardID::SkipLevel)
        return;
    const GameType gameType = GameManager::GameType;
    const LevelManager* level = LevelManager::Existing();
    // Without a level manager the level counts as Hostage.
    const GameChildType childType = level ? level->GameChildType : GameChildType::Hostage;
    // The items are those of the level being skipped: read the mission before the progress moves it.
    const int mapIndex = MissionModels::GetData().MapIndex;
    // The three lists are local copies, taken for the same reason as the map index.
    const auto guns = WeaponModels::GetGunByMissionIndexList();
    const auto scopes = ScopeModels::GetScopeByMissionIndexList();
    const auto grips = GripModels::GetGripByMissionIndexList();

    GameModels::SetMaxLevel(gameType);
    // A Matrix level costs one phone and a Giant level one energy; other types cost nothing here.
    if (gameType == GameType::Matrix)
        GameSession::Current().ChangeCurrency(Currency::MatrixPhone, -1);
    if (gameType == GameType::Giant)
        GameSession::Current().ChangeCurrency(Currency::Energy, -1);

    // One kind of item at most is opened. The flags say which lists have rows; if the answer is
    // Gun, all of the guns are opened while the scopes and grips stay as they are.
    switch (EndLevelRules::ItemUnlock(childType, gameType, mapIndex,
                                      {!guns.empty(), !scopes.empty(), !grips.empty()})) {
        case WinOffer::Gun:
            OpenAll<WeaponModels>(guns);
            break;
        case WinOffer::Scope:
            OpenAll<ScopeModels>(scopes);
            break;
        case WinOffer::Grip:
            OpenAll<GripModels>(grips);
            break;
        default:
            break;
    }
    engine::SceneManager::LoadScene(Constants::MenuScene);
}

// GameType is left alone, so the loading scene starts with the same type.
void PopupLose::OnClickReplay() {
    engine::SceneManager::LoadScene(Constants::LoadingScene);
}
