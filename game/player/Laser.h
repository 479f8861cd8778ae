#pragma once
// The laser sight fitted to a gun.
#include "game/player/LaserBehaviour.h"

class Laser : public LaserBehaviour {
public:
    // Set by the template.
    std::shared_ptr<engine::Sprite> sprite;

    std::shared_ptr<engine::Sprite> GetSprite() const override { return sprite; }
};
