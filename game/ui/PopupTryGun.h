#pragma once
// The try-gun offer: the gate in front of every Rescue level start.
//
// Partial stand-in: Show passes the gate without the offer screen: when an offer would be due it
// logs that and starts the level; past the last Rescue level, or at a level this build does not
// have, it opens the coming-soon popup; otherwise it loads the loading scene. The try-gun issue
// replaces it with the real offer.
#include "game/foundation/SingletonGame.h"

class PopupTryGun : public SingletonGame<PopupTryGun> {
public:
    void Show();
};
