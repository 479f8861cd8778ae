#pragma once
// The win popup: once per level it brings normal time back, advances the helicopter progress and
// shows its bar; when the bar is done (or the helicopter claim decided) Init pays the level's prize,
// opens one follow-up offer and advances the level progress of the game type.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"
#include "game/ads/Ads_Boss.h"
#include "game/ads/Ads_Grip.h"
#include "game/ads/Ads_Gun.h"
#include "game/ads/Ads_HelicopterClaim.h"
#include "game/ads/Ads_Prize.h"
#include "game/ads/Ads_Scope.h"
#include "game/ads/ButtonWatchAds.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"
#include "game/ui/EndLevelRules.h"
#include "game/ui/PopupBase.h"
#include "game/ui/ProgressHelicopter.h"

class PopupWin : public SingletonGame<PopupWin> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::GameObject> AdsPanel;
    engine::Ref<::ButtonWatchAds> ButtonWatchAds;
    engine::Ref<engine::GameObject> ButtonExit;
    engine::Ref<Ads_Gun> AdsGun;
    engine::Ref<Ads_Scope> AdsScope;
    engine::Ref<Ads_Grip> AdsGrip;
    engine::Ref<Ads_Prize> AdsPrize;
    engine::Ref<Ads_Boss> AdsBoss;
    engine::Ref<Ads_HelicopterClaim> AdsHelicopterClaim;
    engine::Ref<::ProgressHelicopter> ProgressHelicopter;
    engine::Ref<engine::Text> TxtMoney;
    engine::Ref<engine::Text> TxtTotalMoney;
    engine::Ref<engine::Text> TxtTotalEnergy;
    engine::Ref<engine::Text> TxtTotalPhone;

    void Awake() override;
    void Show();
    void Init();
    // The helicopter claim in place of the progress bar; Init follows once it is decided.
    void ShowClaim(const HelicopterConfig& row);
    void UpdateTotalMoney();
    void UpdateTotalEnergy();
    void UpdateTotalPhone();
    void HideButtonExit();
    void ShowButtonExitByTime(float seconds);
    // Back to the menu; nothing until the prize is paid and the level advanced.
    void OnClickNext();

    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
    int TotalMoney() const { return _totalMoney; }
    // The offer the last Init opened.
    EndLevelRules::WinOffer Offer() const { return _offer; }

    // Opens the follow-up offer (Init chooses it); the prize boxes hold the way out back until one
    // is opened.
    void OpenOffer(EndLevelRules::WinOffer offer);

private:
    void OnTripleReward(int id);
    engine::Routine ShowButtonExitRoutine(float seconds);

    int _totalMoney = 0;
    bool _exitHeldByOffer = false;  // an offer (prize boxes) hides the way out until it is done
    bool _advanced = false;         // the prize is paid and the level advanced (end of Init)
    EndLevelRules::WinOffer _offer = EndLevelRules::WinOffer::None;
    GameSession::Subscription _onCurrency;
};
