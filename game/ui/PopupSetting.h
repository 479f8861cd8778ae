#pragma once
// The menu's drop-down settings panel.
//
// Partial stand-in: Show says on the tooltip that the feature is coming. The settings issue replaces it with
// the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupSetting : public SingletonGame<PopupSetting> {
public:
    void Show() { ComingSoonNotice::Show("SETTINGS"); }
};
