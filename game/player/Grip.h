#pragma once
// The grip fitted to a gun.
#include "game/player/GripBehaviour.h"

class Grip : public GripBehaviour {
public:
    // Set by the template.
    std::shared_ptr<engine::Sprite> sprite;

    std::shared_ptr<engine::Sprite> GetSprite() const override { return sprite; }
};
