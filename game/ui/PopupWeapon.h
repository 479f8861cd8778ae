#pragma once
// The weapon shop of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The equipment-shop issue replaces it
// with the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupWeapon : public SingletonGame<PopupWeapon> {
public:
    void Show() { ComingSoonNotice::Show("GUN SHOP"); }
};
