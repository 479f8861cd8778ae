#pragma once
// Tells the player that the Rescue campaign has no further level yet.
//
// Partial stand-in: Show answers quietly. The mission-map issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupComingSoon : public SingletonGame<PopupComingSoon> {
public:
    void Show() {}
};
