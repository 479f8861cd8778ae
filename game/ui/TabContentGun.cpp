#include "game/ui/TabContentGun.h"

#include "game/ui/ShopRules.h"

void TabContentGun::ShowContent() {
    const auto guns = ShopRules::ListedGuns();
    for (size_t i = 0; i < guns.size() && i < Slots.size(); ++i)
        if (GunSlot* slot = Slots[i].Get())
            slot->Config(guns[i], this);
}

void TabContentGun::UnEquipAllGun() {
    for (const auto& slot : Slots)
        if (slot)
            slot->UnEquip();
}
