#pragma once
// The rig's movement controller, as the character reads it: the walking multipliers it feeds to the
// arms' locomotion play rates.
#include "game/foundation/MonoBase.h"

class MovementBehaviour : public MonoBase {
public:
    virtual float GetMultiplierForward() const = 0;
    virtual float GetMultiplierSideways() const = 0;
    virtual float GetMultiplierBackwards() const = 0;
};
