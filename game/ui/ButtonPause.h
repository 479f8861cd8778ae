#pragma once
// The in-game pause button: a press opens the pause popup.
#include "engine/ui/IPointerDownHandler.h"
#include "game/foundation/MonoBase.h"

class ButtonPause : public MonoBase, public engine::IPointerDownHandler {
public:
    void OnPointerDown(engine::PointerEventData& eventData) override;
};
