#pragma once
// The rig's guns, one child object per catalogue row in catalogue order, so a gun's index is its
// catalogue Id.
#include <vector>

#include "engine/core/Object.h"
#include "game/player/InventoryBehaviour.h"

class Inventory : public InventoryBehaviour {
public:
    int GetLastIndex() const override;
    int GetNextIndex() const override;
    WeaponBehaviour* GetEquipped() const override;
    int GetEquippedIndex() const override { return equippedIndex; }
    void Init(int index) override;
    WeaponBehaviour* Equip(int index) override;

    int Count() const { return static_cast<int>(weapons.size()); }

private:
    std::vector<engine::Ref<WeaponBehaviour>> weapons;
    engine::Ref<WeaponBehaviour> equipped;
    int equippedIndex = -1;
};
