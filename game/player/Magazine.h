#pragma once
// The magazine fitted to a gun.
#include "game/player/MagazineBehaviour.h"

class Magazine : public MagazineBehaviour {
public:
    // Set by the template.
    int ammunitionTotal = 10;
    std::shared_ptr<engine::Sprite> sprite;

    int GetAmmunitionTotal() const override { return ammunitionTotal; }
    std::shared_ptr<engine::Sprite> GetSprite() const override { return sprite; }
};
