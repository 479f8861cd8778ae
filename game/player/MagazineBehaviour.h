#pragma once
// A gun's magazine: how many rounds it holds, and its picture.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"

class MagazineBehaviour : public MonoBase {
public:
    virtual int GetAmmunitionTotal() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
};
