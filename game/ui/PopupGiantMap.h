#pragma once
// The Giant wave map of the menu.
//
// Partial stand-in: Show says on the tooltip that the feature is coming; OnClickPlay starts the next
// wave as the map's play button does, and is what the automation driver calls until the mission-map
// issue replaces this with the real popup.
#include "game/foundation/SingletonGame.h"
#include "game/ui/ComingSoonNotice.h"

class PopupGiantMap : public SingletonGame<PopupGiantMap> {
public:
    void Show() { ComingSoonNotice::Show("GIANT WAVES"); }
    // Needs the Giant type open and a wave left (the map hides its button otherwise) and an energy to
    // enter; then the wave starts through the loading scene. The energy is charged at the win.
    void OnClickPlay();
};
