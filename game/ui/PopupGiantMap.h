#pragma once
// The Giant wave map of the menu.
//
// Partial stand-in: Show answers quietly. The mission-map issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupGiantMap : public SingletonGame<PopupGiantMap> {
public:
    void Show() {}
};
