#pragma once
// A slot of the shop: an item sold for coins once it is open. A tap buys it when it is open and
// affordable and equips it when owned; one too dear closes the shop (a gun then offers itself for
// one level).
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/ui/ItemSlot.h"

class ShopSlot : public ItemSlot {
public:
    engine::Ref<engine::GameObject> BuyIcon;
    engine::Ref<engine::Text> TxtMoney;

    void OnClick() override;

protected:
    using ItemSlot::ItemSlot;

    // Draws item `id` (ItemSlot::Draw with the price tag as the offer) and writes `price` on the tag
    // of an item on sale.
    ShopRules::SlotState DrawShop(int id, int price, engine::Image* picture);

    virtual int Price() const = 0;
    // Every slot of the tab drawn unequipped.
    virtual void UnEquipTab() = 0;
    // Drawn again with its own item and tab.
    virtual void Redraw() = 0;
    virtual void ShowOnShowCase() = 0;
    virtual void OnTooExpensive() {}
};
