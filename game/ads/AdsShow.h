#pragma once
// Where screens ask for an interstitial at a fixed moment of the game (the end-of-level popups).
//
// Partial stand-in: shows nothing until the advertising issue lands.
#include "game/foundation/SingletonGame.h"

class AdsShow : public SingletonGame<AdsShow> {
public:
    void ShowInterDirect() {}
};
