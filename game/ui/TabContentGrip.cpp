#include "game/ui/TabContentGrip.h"

#include "game/models/GripModels.h"
#include "game/ui/GripDetails_UI.h"

void TabContentGrip::ShowContent() {
    const auto& grips = GripModels::ConfigsList();
    for (size_t i = 0; i < grips.size() && i < Slots.size(); ++i)
        if (GripSlot* slot = Slots[i].Get())
            slot->Config(grips[i], this);
    const int equipped = GripModels::GetData().EquipId;
    if (equipped == 0)
        return;
    if (const GripConfig* row = GripModels::GetConfig(equipped))
        if (GripDetails_UI* details = GripDetails_UI::Existing())
            details->Show(*row);
}

void TabContentGrip::UnEquipAllGun() {
    for (const auto& slot : Slots)
        if (slot)
            slot->UnEquip();
}
