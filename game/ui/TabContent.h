#pragma once
// The content panel of a shop tab: it redraws itself from the save record every time it is shown.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/MonoBase.h"

class TabContent : public MonoBase {
public:
    void OnEnable() override { ShowContent(); }
    virtual void ShowContent() {}
};

// A tab content whose slot i shows the i-th item it lists.
template <class Slot>
class TabContentOf : public TabContent {
public:
    std::vector<engine::Ref<Slot>> Slots;

    // Every slot drawn unequipped; the record is left alone.
    void UnEquipAllGun() {
        for (const auto& slot : Slots)
            if (slot)
                slot->UnEquip();
    }

protected:
    template <class Rows, class Tab>
    void ConfigSlots(const Rows& rows, Tab* tab) {
        for (size_t i = 0; i < rows.size() && i < Slots.size(); ++i)
            if (Slot* slot = Slots[i].Get())
                slot->Config(rows[i], tab);
    }
};
