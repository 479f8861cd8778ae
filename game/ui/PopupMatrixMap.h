#pragma once
// The Matrix wave map of the menu.
//
// Partial stand-in: Show answers quietly. The mission-map issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupMatrixMap : public SingletonGame<PopupMatrixMap> {
public:
    void Show() {}
};
