#pragma once
// The gun tab of the shop: slot i shows the i-th listed gun.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/GunSlot.h"
#include "game/ui/TabContent.h"

class TabContentGun : public TabContent {
public:
    std::vector<engine::Ref<GunSlot>> Slots;

    void ShowContent() override;
    // Every slot drawn unequipped; the record is left alone.
    void UnEquipAllGun();
};
