#pragma once
// The helicopter hangar of the menu.
//
// Partial stand-in: Show answers quietly. The hangar issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupHelicopter : public SingletonGame<PopupHelicopter> {
public:
    void Show() {}
};
