/*
 * Puts one trial gun on screen and ties the watch-ad button to it. The level gate and the shop
 * each set _type and end in Offer, though the gate may go on to the loading scene or the
 * coming-soon notice instead. Offer redraws the gun pictures, swaps the button's action and
 * restarts the timer of the refusal button. OnClickNoThanks reads _type to decide where a refusal
 * leads.
 */
#include "game/ui/PopupTryGun.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"
#include "game/foundation/Constants.h"
#include "game/models/GameModels.h"
#include "game/models/MissionModels.h"
#include "game/models/WeaponModels.h"
#include "game/ui/GameManager.h"
#include "game/ui/Menu_UI.h"
#include "game/ui/PopupComingSoon.h"

namespace {

constexpr const char* NoThanksRoutineName = "ShowNoThanksRoutine";
// The shop's offer is for players past the first levels and still inside the campaign.
constexpr int FirstShopOfferLevel = 3;

void MenuFeatures(bool visible) {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(visible);
}

}  // namespace

void PopupTryGun::Show() {
    _type = 0;
    const GameData& data = GameModels::GetData();
    const auto offered = WeaponModels::GetGunByMissionIndexList();
    const auto trial =
        std::find_if(offered.begin(), offered.end(), [](const WeaponConfig& g) { return g.IsTry; });
    // Past the last level, or at one this build does not have yet.
    if (!GameManager::LevelShipped(GameEnum::GameType::Rescue, data)) {
        if (data.MaxLevelRescue <= Constants::MaxLevelRescue)
            engine::Log::Info("PopupTryGun: level {} is not in this build yet", data.MaxLevelRescue);
        PopupComingSoon::Instance()->Show();
        return;
    }
    // The gate offers a gun only while MapIndex is 2 and the mission's list holds one with IsTry
    // set; the first such gun is taken.
    if (trial == offered.end() || MissionModels::GetData().MapIndex != 2) {
        engine::SceneManager::LoadScene(Constants::LoadingScene);
        return;
    }
    for (const auto& item : HideList)
        if (engine::GameObject* g = item.Get())
            g->SetActive(false);
    Offer(trial->Id);
}

void PopupTryGun::ShowById(int id) {
    const int level = GameModels::GetData().MaxLevelRescue;
    if (level < FirstShopOfferLevel || level > Constants::MaxLevelRescue)
        return;
    // Set after the range check, so a rejected call leaves the mode of an earlier offer alone.
    _type = 1;
    Offer(id);
}

void PopupTryGun::Offer(int gunId) {
    if (PopupBase)
        PopupBase->Show();
    MenuFeatures(false);
    if (ButtonNoThank)
        ButtonNoThank->SetActive(false);
    // The gun id doubles as the list index: id 4 lights GunList[4] and turns the others off, and
    // an id outside the list leaves no picture lit.
    for (size_t i = 0; i < GunList.size(); ++i)
        if (engine::GameObject* g = GunList[i].Get())
            g->SetActive(static_cast<int>(i) == gunId);
    // The action id belongs to the button it was subscribed on, so the remembered button is used
    // here, not the current field.
    if (_watchSubscribed)
        _watchSubscribed->ClickCallback.Unsubscribe(_watchAction);
    _watchSubscribed = ButtonWatchAds;
    if (ButtonWatchAds) {
        _watchAction = ButtonWatchAds->ClickCallback.Subscribe([gunId] {
            AdsManager::Instance()->ShowRewardVideo(AdsRewardID::TryGun, [gunId](int reward) {
                if (reward != AdsRewardID::TryGun)
                    return;
                WeaponModels::SetTryGun(gunId);
                engine::SceneManager::LoadScene(Constants::LoadingScene);
            });
        });
    }
    // A timer left from an earlier opening would bring the refusal button up too soon in this one.
    StopRoutine(NoThanksRoutineName);
    StartRoutine(NoThanksRoutineName, ShowNoThanksRoutine());
}

engine::Routine PopupTryGun::ShowNoThanksRoutine() {
    co_await engine::WaitForSeconds{NoThanksDelay};
    if (ButtonNoThank)
        ButtonNoThank->SetActive(true);
}

void PopupTryGun::OnClickNoThanks() {
    AdsManager::Instance()->ShowInterNoCapping();
    if (_type == 0) {
        engine::SceneManager::LoadScene(Constants::LoadingScene);
        return;
    }
    if (PopupBase)
        PopupBase->Exit();
    // Back to the menu the offer was opened over.
    MenuFeatures(true);
}
