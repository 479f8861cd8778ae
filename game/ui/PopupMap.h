#pragma once
// The Rescue mission map of the menu.
//
// Partial stand-in: Show answers quietly. The mission-map issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupMap : public SingletonGame<PopupMap> {
public:
    void Show() {}
};
