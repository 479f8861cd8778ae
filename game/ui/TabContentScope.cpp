#include "game/ui/TabContentScope.h"

#include "game/models/ScopeModels.h"
#include "game/ui/ScopeDetails_UI.h"

void TabContentScope::ShowContent() {
    const auto& scopes = ScopeModels::ConfigList();
    for (size_t i = 0; i < scopes.size() && i < Slots.size(); ++i)
        if (ScopeSlot* slot = Slots[i].Get())
            slot->Config(scopes[i], this);
    const int equipped = ScopeModels::GetData().EquipId;
    if (equipped == 0)
        return;
    if (const ScopeConfig* row = ScopeModels::GetConfig(equipped))
        if (ScopeDetails_UI* details = ScopeDetails_UI::Existing())
            details->Show(*row);
}

void TabContentScope::UnEquipAllGun() {
    for (const auto& slot : Slots)
        if (slot)
            slot->UnEquip();
}
