#pragma once
// The attachments a gun carries, chosen when the gun is first activated.
#include "game/foundation/MonoBase.h"

class ScopeBehaviour;
class MagazineBehaviour;
class MuzzleBehaviour;
class LaserBehaviour;
class GripBehaviour;

class WeaponAttachmentManagerBehaviour : public MonoBase {
public:
    virtual ScopeBehaviour* GetEquippedScope() const = 0;
    virtual ScopeBehaviour* GetEquippedScopeDefault() const = 0;
    virtual MagazineBehaviour* GetEquippedMagazine() const = 0;
    virtual MuzzleBehaviour* GetEquippedMuzzle() const = 0;
    virtual LaserBehaviour* GetEquippedLaser() const = 0;
    virtual GripBehaviour* GetEquippedGrip() const = 0;
};
