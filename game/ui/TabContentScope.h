#pragma once
// The scope tab of the shop: slot i shows the i-th listed scope.
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/ScopeSlot.h"
#include "game/ui/TabContent.h"

class TabContentScope : public TabContent {
public:
    std::vector<engine::Ref<ScopeSlot>> Slots;

    void ShowContent() override;
    // Every slot drawn unequipped; the record is left alone.
    void UnEquipAllGun();
};
