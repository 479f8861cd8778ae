#pragma once
// A slot of an item won rather than bought (the hangar's helicopters, the outfits): an owned item is
// equipped with a tap; one that is open but not owned is had for a rewarded advertisement, which
// owns and equips it; a locked one does nothing.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "game/ui/ItemSlot.h"

class AdItemSlot : public ItemSlot {
public:
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::GameObject> AdsIcon;

    void OnClick() override;

protected:
    using ItemSlot::ItemSlot;

    // Draws item `id` with the advertisement badge as the offer.
    ShopRules::SlotState DrawItem(int id) { return Draw(id, Icon.Get(), AdsIcon.Get()); }
    // Every slot of the popup drawn unequipped.
    virtual void UnEquipOthers() = 0;
    // Drawn again with its own row.
    virtual void Redraw() = 0;
    // What else shows the item equipped (the menu's helicopter).
    virtual void ShowEquipped() {}

private:
    void Equipped();
};
