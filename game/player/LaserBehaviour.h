#pragma once
// A laser sight on a gun; only its picture is used.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"

class LaserBehaviour : public MonoBase {
public:
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
};
