#pragma once
// The Matrix wave map of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The mission-map issue replaces it
// with the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupMatrixMap : public SingletonGame<PopupMatrixMap> {
public:
    void Show() { ComingSoonNotice::Show("MATRIX WAVES"); }
};
