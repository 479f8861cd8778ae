#pragma once
// The menu's drop-down settings panel.
//
// Partial stand-in: Show answers quietly. The settings issue replaces it with the real popup.
#include "game/foundation/SingletonGame.h"

class PopupSetting : public SingletonGame<PopupSetting> {
public:
    void Show() {}
};
