#pragma once
// The lose popup: once per level, with a replay and, for a rewarded advertisement, skipping the
// level (its progress, its cost and the mission items a win would have unlocked, but no coins).
#include "engine/core/Object.h"
#include "game/ads/ButtonWatchAds.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupLose : public SingletonGame<PopupLose> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<::ButtonWatchAds> ButtonWatchAds;

    void Show();
    void OnClickReplay();

    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }

    // What the skip-level reward does; public so the reward can be checked without an ad network.
    static void OnSkipReward(int id);
};
