#pragma once
// A grip on a gun (one of the catalogue's grips); its fire-rate bonus lives in the catalogue, so
// only its picture is used here.
#include <memory>

#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"

class GripBehaviour : public MonoBase {
public:
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
};
