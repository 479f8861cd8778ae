#pragma once
// The look control of the player's rig.
//
// Partial stand-in: takes the level's pitch choice quietly. The player issue replaces it with the
// look control.
#include "game/foundation/MonoBase.h"

class PlayerRotation : public MonoBase {
public:
    void AnglePitch(bool) {}
};
