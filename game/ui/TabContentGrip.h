#pragma once
// The grip tab of the shop: slot i shows the i-th listed grip.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/GripSlot.h"
#include "game/ui/TabContent.h"

class TabContentGrip : public TabContent {
public:
    std::vector<engine::Ref<GripSlot>> Slots;

    void ShowContent() override;
    // Every slot drawn unequipped; the record is left alone.
    void UnEquipAllGun();
};
