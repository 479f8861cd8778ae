#pragma once
// The Rescue mission map of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The mission-map issue replaces it
// with the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupMap : public SingletonGame<PopupMap> {
public:
    void Show() { ComingSoonNotice::Show("MISSION MAP"); }
};
