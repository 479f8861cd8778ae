#pragma once
// The watch-an-advertisement button of the win and lose popups and the offers: a press runs the
// actions screens added to ClickCallback, unless the loading face shows (no advertisement ready).
//
// Partial: the advertising issue adds the routine that switches between the two faces.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerDownHandler.h"
#include "game/foundation/MonoBase.h"

class ButtonWatchAds : public MonoBase, public engine::IPointerDownHandler {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> Loading;
    engine::Event<> ClickCallback;

    void OnPointerDown(engine::PointerEventData& eventData) override;
};
