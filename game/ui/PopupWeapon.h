#pragma once
// The weapon shop of the menu.
//
// Partial stand-in: Show answers quietly. The equipment-shop issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupWeapon : public SingletonGame<PopupWeapon> {
public:
    void Show() {}
};
