#pragma once
// The aim toggle: each click turns aiming through the scope on or off and hides the crosshair while
// aiming. In the first two Giant waves it shows an aiming hint until the first click.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "game/foundation/SingletonGame.h"

class ButtonAiming : public SingletonGame<ButtonAiming>, public engine::IPointerClickHandler {
public:
    engine::Ref<engine::GameObject> Tutorial;

    bool IsAniming() const { return isAniming; }

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The same as a click (desktop right button, controller left trigger).
    void Toggle();

private:
    bool isAniming = false;
};
