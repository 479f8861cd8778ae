#pragma once
// Tells the player that the next Rescue level is not here yet: past the last level of the campaign,
// or a level this build does not ship. Opened by the level-start gate (PopupTryGun) in the menu.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/PopupBase.h"

class PopupComingSoon : public SingletonGame<PopupComingSoon> {
public:
    engine::Ref<::PopupBase> PopupBase;
    engine::Ref<engine::Text> TxtTitle;

    // Shows the popup over the hidden menu buttons, titled "LEVEL <next Rescue level> COMING SOON".
    void Show();
    // Hides it and brings the menu buttons back.
    void Hide();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
};
