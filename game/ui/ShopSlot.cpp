/*
 * Runs a tap on a shop slot: state and price pick a result, equipping or buying changes the
 * catalogue, and the concrete slot's hooks redraw it and the showcase.
 */
#include "game/ui/ShopSlot.h"

#include <string>

#include "game/session/GameSession.h"
#include "game/ui/PopupWeapon.h"

ShopRules::SlotState ShopSlot::DrawShop(int id, int price, engine::Image* picture) {
    const ShopRules::SlotState state = Draw(id, picture, BuyIcon.Get());
    if (state == ShopRules::SlotState::OnSale && TxtMoney)
        TxtMoney->SetText(std::to_string(price));
    return state;
}

void ShopSlot::OnClick() {
    const int id = Id();
    switch (ShopRules::TapOf(State(), Price())) {
        case ShopRules::TapResult::Nothing:
            return;
        case ShopRules::TapResult::TooExpensive:
            // The shop closes before the hook runs.
            if (PopupWeapon* shop = PopupWeapon::Existing())
                shop->Exit();
            OnTooExpensive();
            return;
        case ShopRules::TapResult::Equip:
            // Clears the whole tab, this slot included, so it must come before Redraw, which draws
            // the slot from its new state.
            UnEquipTab();
            _catalogue.Equip(id);
            break;
        case ShopRules::TapResult::Buy:
            UnEquipTab();
            GameSession::Current().ChangeCurrency(Currency::Money, -Price());
            _catalogue.Buy(id);
            break;
    }
    Redraw();
    ShowOnShowCase();
    SayEquipped();
}
