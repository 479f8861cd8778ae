#pragma once
// The watch-an-advertisement button of the win and lose popups and the offers. While enabled it
// shows its face when the ad manager has a rewarded advertisement or an interstitial ready and its
// loading face otherwise, checked every 0.1 s of game time; a press runs the actions screens added
// to ClickCallback, unless the loading face shows.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/foundation/MonoBase.h"

class ButtonWatchAds : public MonoBase, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Loading;
    engine::Event<> ClickCallback;

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;

private:
    engine::Routine CheckAds();
};
