#pragma once
// A point on the helicopter's path that sets the flying speed as the helicopter passes (0 holds it
// in place until something resumes the flight).
#include "game/foundation/MonoBase.h"

class HelicopterTrigger : public MonoBase {
public:
    float Speed = 0;

    void OnCross();
};
