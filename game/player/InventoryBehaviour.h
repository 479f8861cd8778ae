#pragma once
// The holder of every gun object of the rig; one is equipped (active) at a time.
#include "game/foundation/MonoBase.h"

class WeaponBehaviour;

class InventoryBehaviour : public MonoBase {
public:
    // Index before the equipped one, wrapping to the last below 0.
    virtual int GetLastIndex() const = 0;
    // Index after the equipped one, wrapping to 0 after the last.
    virtual int GetNextIndex() const = 0;
    virtual WeaponBehaviour* GetEquipped() const = 0;
    virtual int GetEquippedIndex() const = 0;
    // Collects the guns among the children (inactive ones too), hides them all and equips `index`.
    virtual void Init(int index) = 0;
    // Ignored for an index out of range or already equipped.
    virtual WeaponBehaviour* Equip(int index) = 0;
};
