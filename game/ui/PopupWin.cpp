/*
 * Runs the end of a won level. Show goes through the helicopter bar, and the claim offer when one
 * is due, to Init; where the bar or the claim panel is absent, Init is called directly. Init works
 * out the prize, opens an offer, moves the level on, pays, and sets _advanced, which OnClickNext
 * waits for. _exitHeldByOffer is a separate hold on the exit button, released by the box timer.
 * Callbacks keep a Ref to the popup and test it, since it may be gone when they run.
 */
#include "game/ui/PopupWin.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/actors/LevelGiant.h"
#include "game/actors/LevelManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/ads/AdsShow.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/GripModels.h"
#include "game/models/HelicopterModels.h"
#include "game/models/MissionModels.h"
#include "game/models/ScopeModels.h"
#include "game/models/WeaponModels.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/services/GameAnalytic.h"
#include "game/ui/EffectCoinUI.h"
#include "game/ui/GameManager.h"
#include "game/ui/PanelKill_UI.h"

using EndLevelRules::WinOffer;
using GameEnum::GameChildType;
using GameEnum::GameType;

namespace {

void SetText(const engine::Ref<engine::Text>& label, int value) {
    if (label)
        label->SetText(std::to_string(value));
}

// With no LevelManager present the level counts as a Hostage one, so the prize and offer rules
// still get a kind to work with.
GameChildType LevelChildType() {
    const LevelManager* level = LevelManager::Existing();
    return level ? level->GameChildType : GameChildType::Hostage;
}

// The values go in by position, gun, scope, grip, so this order must follow MissionItems.
EndLevelRules::MissionItems CurrentMissionItems() {
    return {!WeaponModels::GetGunByMissionIndexList().empty(),
            !ScopeModels::GetScopeByMissionIndexList().empty(),
            !GripModels::GetGripByMissionIndexList().empty()};
}

void PlayCoinEffect() {
    if (EffectCoinUI* effect = EffectCoinUI::Existing())
        effect->Show();
}

// The way out comes back this long after a prize box is opened.
constexpr float BoxExitDelay = 2.5f;

}  // namespace

void PopupWin::Awake() {
    SingletonGame::Awake();
    // The amount passed in is ignored: each update reads its total from GameModels, so the labels
    // follow the stored record and not a running sum.
    _onCurrency = GameSession::Listen(GameSession::Current().CurrencyChanged,
                                      [self = engine::Ref<PopupWin>(this)](Currency currency, int) {
                                          if (!self)
                                              return;
                                          switch (currency) {
                                              case Currency::Money:
                                                  self->UpdateTotalMoney();
                                                  break;
                                              case Currency::Energy:
                                                  self->UpdateTotalEnergy();
                                                  break;
                                              case Currency::MatrixPhone:
                                                  self->UpdateTotalPhone();
                                                  break;
                                          }
                                      });
}

void PopupWin::Show() {
    // The flag lives in GameManager, so once it is set, here or elsewhere, Show does nothing and
    // cannot start a second payout.
    if (GameManager::IsEndGame)
        return;
    GameManager::IsEndGame = true;
    // The way out waits until the prize is paid and the level advanced (end of Init): leaving during
    // the progress bar would lose both.
    if (ButtonExit)
        ButtonExit->SetActive(false);
    if (PopupBase)
        PopupBase->Show();
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotion(1.0f);
    UpdateTotalMoney();
    UpdateTotalEnergy();
    UpdateTotalPhone();
    if (AdsShow* ads = AdsShow::Existing())
        ads->ShowInterDirect();
    // Must come before bar->Show, which reads the progress index to choose its fill and its
    // ending. It also stands before the bar test, so progress counts even without a bar.
    HelicopterModels::NextProgressIndex();

    ::ProgressHelicopter* bar = ProgressHelicopter.Get();
    if (!bar) {
        Init();
        return;
    }
    bar->gameObject()->SetActive(true);
    const engine::Ref<PopupWin> self(this);
    // The bar runs one of these two: the first when it has only moved on or has no target left,
    // the second when a helicopter is due. Both lead to Init.
    bar->Show(
        [self] {
            if (!self)
                return;
            if (self->ProgressHelicopter)
                self->ProgressHelicopter->gameObject()->SetActive(false);
            self->Init();
        },
        [self](const HelicopterConfig& row) {
            if (self)
                self->ShowClaim(row);
        });
}

void PopupWin::ShowClaim(const HelicopterConfig& row) {
    if (ProgressHelicopter)
        ProgressHelicopter->gameObject()->SetActive(false);
    Ads_HelicopterClaim* claim = AdsHelicopterClaim.Get();
    // Without a claim panel the offer is skipped, but Init must still run, or the prize would stay
    // unpaid and the exit hidden.
    if (!claim) {
        Init();
        return;
    }
    claim->gameObject()->SetActive(true);
    claim->Show(row, [self = engine::Ref<PopupWin>(this)] {
        if (self)
            self->Init();
    });
}

// Meant to run once per win: each call adds another handler to the watch-ad button, pays the prize
// and advances the level again.
void PopupWin::Init() {
    if (AdsPanel)
        AdsPanel->SetActive(true);
    PlayCoinEffect();

    const GameChildType childType = LevelChildType();
    const GameType gameType = GameManager::GameType;
    const int mapIndex = MissionModels::GetData().MapIndex;
    const PanelKill_UI* kills = PanelKill_UI::Existing();
    const LevelGiant* giant = LevelGiant::Existing();
    // A missing kill panel or giant counts as 0. When the rules give no prize, _totalMoney keeps
    // its value, 0 on a first Init, and TxtMoney keeps its text.
    const auto prize = EndLevelRules::Prize(childType, gameType, mapIndex, kills ? kills->TotalKill() : 0,
                                            giant ? static_cast<int>(giant->EnemyList.size()) : 0);
    if (prize) {
        _totalMoney = *prize;
        SetText(TxtMoney, _totalMoney);
    }

    if (ButtonWatchAds) {
        ButtonWatchAds->ClickCallback += [self = engine::Ref<PopupWin>(this)] {
            if (!self)
                return;
            AdsManager::Instance()->ShowRewardVideo(AdsRewardID::X3Money, [self](int id) {
                if (self)
                    self->OnTripleReward(id);
            });
        };
    }

    // Must come before the exit test at the end of Init: for the prize boxes it sets
    // _exitHeldByOffer, without which the button would show at once.
    OpenOffer(EndLevelRules::ChooseWinOffer(childType, gameType, mapIndex, CurrentMissionItems()));

    // Reported before the progress moves, so the event names the level just won.
    GameAnalytic::PlayLevelWin();
    GameModels::SetMaxLevel(gameType);
    GameSession& session = GameSession::Current();
    session.ChangeCurrency(Currency::Money, _totalMoney);
    // The wave map's play button only checks that an entry is there; the win takes it here, one
    // phone for Matrix and one energy for Giant.
    if (gameType == GameType::Matrix)
        session.ChangeCurrency(Currency::MatrixPhone, -1);
    if (gameType == GameType::Giant)
        session.ChangeCurrency(Currency::Energy, -1);
    // From here OnClickNext works. If boxes hold the exit, the button stays hidden until
    // ShowButtonExitRoutine shows it.
    _advanced = true;
    if (ButtonExit && !_exitHeldByOffer)
        ButtonExit->SetActive(true);
}

void PopupWin::OpenOffer(WinOffer offer) {
    // Stored even when the matching panel is missing, so Offer() tells what was chosen, not what
    // is on screen.
    _offer = offer;
    // Generic because it takes Refs to different panel types as well as the plain pointer from
    // openBoxes.
    auto open = [](auto& panel) {
        if (!panel)
            return;
        panel->gameObject()->SetActive(true);
        panel->Show();
    };
    // The boxes hold the way out back until one is opened, so the free prize is not left behind.
    auto openBoxes = [this, &open](AdsPrizePanel* panel) {
        // With no panel there is no box to open, so the exit must not be held: nothing would
        // release it.
        if (!panel)
            return;
        HideButtonExit();
        panel->BoxOpened += [self = engine::Ref<PopupWin>(this)] {
            if (!self)
                return;
            PlayCoinEffect();
            self->ShowButtonExitByTime(BoxExitDelay);
        };
        open(panel);
    };
    switch (offer) {
        case WinOffer::PrizeBoxes:
            openBoxes(AdsPrize.Get());
            break;
        case WinOffer::BossBoxes:
            openBoxes(AdsBoss.Get());
            break;
        case WinOffer::Gun:
            open(AdsGun);
            break;
        case WinOffer::Scope:
            open(AdsScope);
            break;
        case WinOffer::Grip:
            open(AdsGrip);
            break;
        case WinOffer::None:
            break;
    }
}

void PopupWin::OnTripleReward(int id) {
    if (id != AdsRewardID::X3Money)
        return;
    // The button's whole parent group is hidden, so the reward is not offered a second time.
    if (ButtonWatchAds) {
        if (engine::Transform* parent = ButtonWatchAds->transform()->parent())
            parent->gameObject()->SetActive(false);
    }
    PlayCoinEffect();
    // Init has already paid the prize once, so twice more makes it triple: a prize of 100 adds 200
    // here, 300 in all.
    GameSession::Current().ChangeCurrency(Currency::Money, 2 * _totalMoney);
}

void PopupWin::UpdateTotalMoney() {
    SetText(TxtTotalMoney, GameModels::GetData().Money);
}
void PopupWin::UpdateTotalEnergy() {
    SetText(TxtTotalEnergy, GameModels::GetData().Energy);
}
void PopupWin::UpdateTotalPhone() {
    SetText(TxtTotalPhone, GameModels::GetData().MatrixPhone);
}

void PopupWin::HideButtonExit() {
    _exitHeldByOffer = true;
    if (ButtonExit)
        ButtonExit->SetActive(false);
}

// Each call starts its own timer and leaves earlier ones running: with a second box opened 1 s
// after the first, the exit still shows 2.5 s after the first.
void PopupWin::ShowButtonExitByTime(float seconds) {
    HideButtonExit();
    StartRoutine(ShowButtonExitRoutine(seconds));
}

engine::Routine PopupWin::ShowButtonExitRoutine(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    _exitHeldByOffer = false;
    if (ButtonExit)
        ButtonExit->SetActive(true);
}

void PopupWin::OnClickNext() {
    // Leaving before then (the helicopter claim still open, say) would lose the prize and the level,
    // and the next start would replay it.
    if (!_advanced)
        return;
    engine::SceneManager::LoadScene(Constants::MenuScene);
}
