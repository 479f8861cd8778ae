#pragma once
// A showcase selection cube: which zombie it belongs to.
#include "engine/core/Behaviour.h"

class CubeCollider : public engine::Behaviour {
public:
    int zombieID = 0;
};
