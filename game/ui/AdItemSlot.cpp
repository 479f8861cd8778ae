/*
 * Turns a tap into equipping an owned item at once, or into a rewarded advertisement whose
 * callback buys and equips it. Both paths end in Equipped.
 */
#include "game/ui/AdItemSlot.h"

#include "game/ads/AdsManager.h"
#include "game/ads/AdsRewardID.h"

void AdItemSlot::OnClick() {
    switch (State()) {
        case ShopRules::SlotState::Locked:
            return;
        case ShopRules::SlotState::Owned:
            // Has to come before Equipped, because it draws every slot unequipped and would wipe
            // this slot's new mark.
            UnEquipOthers();
            _catalogue.Equip(Id());
            Equipped();
            return;
        case ShopRules::SlotState::OnSale:
            break;
    }
    AdsManager::Instance()->ShowRewardVideo(
        AdsRewardID::Helicopter, [self = engine::Ref<AdItemSlot>(this), id = Id()](int reward) {
            // Paid once, for this slot's item, even if the slot shows another by then.
            if (!self || reward != AdsRewardID::Helicopter || self->_catalogue.IsBuy(id))
                return;
            self->UnEquipOthers();
            self->_catalogue.Buy(id);
            self->Equipped();
        });
}

void AdItemSlot::Equipped() {
    Redraw();
    ShowEquipped();
    SayEquipped();
}
