#pragma once
// What the character and the gun ask of a sight: its zoom, spread and look multipliers while
// aiming, its aiming sway and offsets, its picture, and the swap of its glass while aiming.
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"
#include "game/foundation/MonoBase.h"
#include "game/player/Sway.h"

class ScopeBehaviour : public MonoBase {
public:
    virtual float GetMultiplierMouseSensitivity() const = 0;
    virtual float GetMultiplierSpread() const = 0;
    virtual const Sway& GetSwayAiming() const = 0;
    virtual engine::Vector3 GetOffsetAimingLocation() const = 0;
    virtual engine::Vector3 GetOffsetAimingRotation() const = 0;
    virtual float GetFieldOfViewMultiplierAim() const = 0;
    virtual float GetFieldOfViewMultiplierAimWeapon() const = 0;
    virtual std::shared_ptr<engine::Sprite> GetSprite() const = 0;
    virtual void OnAim() = 0;
    virtual void OnAimStop() = 0;
};
