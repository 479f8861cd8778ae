#pragma once
// The helicopter hangar of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The hangar issue replaces it with
// the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupHelicopter : public SingletonGame<PopupHelicopter> {
public:
    void Show() { ComingSoonNotice::Show("HANGAR"); }
};
