#pragma once
// The try-gun offer: a gun for one level in exchange for a rewarded advertisement.
//
//   mode (_type)  opened by                           "no thanks"
//   0 gate        every Rescue level start (Show)     an interstitial, then the level without it
//   1 shop        a gun one coin too dear (ShowById)  an interstitial, then back to the menu
//
// Show passes straight to the level (or the coming-soon notice) when no trial is due. The refusal
// button appears 2.5 s of game time after the offer opens. Each opening replaces the watch-ad
// action, so a reward lends only the gun on screen.
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/ads/ButtonWatchAds.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupTryGun : public SingletonGame<PopupTryGun> {
public:
    static constexpr float NoThanksDelay = 2.5f;

    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<::ButtonWatchAds> ButtonWatchAds;
    engine::Ref<engine::GameObject> ButtonNoThank;
    // One picture per gun, by gun id.
    std::vector<engine::Ref<engine::GameObject>> GunList;
    // Menu objects hidden while the gate offer shows.
    std::vector<engine::Ref<engine::GameObject>> HideList;

    void Show();
    void ShowById(int id);
    void OnClickNoThanks();

    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
    int Type() const { return _type; }

private:
    void Offer(int gunId);
    engine::Routine ShowNoThanksRoutine();

    int _type = 0;
    engine::Ref<::ButtonWatchAds> _watchSubscribed;
    engine::Event<>::Id _watchAction = 0;
};
