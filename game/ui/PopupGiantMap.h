#pragma once
// The Giant wave map of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The mission-map issue replaces it
// with the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupGiantMap : public SingletonGame<PopupGiantMap> {
public:
    void Show() { ComingSoonNotice::Show("GIANT WAVES"); }
};
