#pragma once
// The grenade button: throws while grenades are left on it. With one grenade left an interstitial
// advertisement shows, without the capping rules.
#include "engine/core/Object.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Text.h"
#include "game/foundation/MonoBase.h"

class ButtonGrenade : public MonoBase, public engine::IPointerClickHandler {
public:
    // Set on the scene object.
    int NumberGrenade = 3;
    engine::Ref<engine::Text> TxtNumberGrenade;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The same as a click (desktop G, controller button).
    void Throw();

private:
    void ShowCount();
};
