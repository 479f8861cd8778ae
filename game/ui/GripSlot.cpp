#include "game/ui/GripSlot.h"

#include <string>

#include "game/models/GripModels.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/GripDetails_UI.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/ShopRules.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentGrip.h"
#include "game/ui/TooltipUI.h"

void GripSlot::Config(const ::GripConfig& config, TabContentGrip* tab) {
    if (LockIcon)
        LockIcon->SetActive(false);
    if (BuyIcon)
        BuyIcon->SetActive(false);
    if (Icon)
        Icon->gameObject()->SetActive(false);
    GripConfig = config;
    _t = tab;
    const int id = config.Id;
    GripDetails_UI* details = GripDetails_UI::Existing();
    auto picture = [&] {
        if (!Icon)
            return;
        Icon->gameObject()->SetActive(true);
        if (Atlas)
            Icon->SetSprite(Atlas->GetSprite("grip_" + std::to_string(id)));
    };
    switch (ShopRules::StateOf<GripModels>(id)) {
        case ShopRules::SlotState::Owned:
            picture();
            if (Main)
                Main->SetSprite(GripModels::GetData().EquipId == id ? EquipSprite : UnEquipSprite);
            if (details)
                details->Show(config);
            if (TP_ShowCase* showcase = TP_ShowCase::Existing())
                showcase->Show();
            break;
        case ShopRules::SlotState::Locked:
            if (LockIcon)
                LockIcon->SetActive(true);
            if (details)
                details->Hide();
            break;
        case ShopRules::SlotState::OnSale:
            picture();
            if (BuyIcon)
                BuyIcon->SetActive(true);
            if (TxtMoney)
                TxtMoney->SetText(std::to_string(config.Money));
            if (details)
                details->Show(config);
            break;
    }
}

void GripSlot::OnClick() {
    const int id = GripConfig.Id;
    switch (ShopRules::TapOf<GripModels>(id, GripConfig.Money)) {
        case ShopRules::TapResult::Nothing:
            return;
        case ShopRules::TapResult::TooExpensive:
            if (PopupWeapon* shop = PopupWeapon::Existing())
                shop->Exit();
            return;
        case ShopRules::TapResult::Equip:
            if (_t)
                _t->UnEquipAllGun();
            GripModels::Equip(id);
            break;
        case ShopRules::TapResult::Buy:
            if (_t)
                _t->UnEquipAllGun();
            GameSession::Current().ChangeCurrency(Currency::Money, -GripConfig.Money);
            GripModels::Buy(id);
            break;
    }
    Config(GripConfig, _t.Get());
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show();
    if (TooltipUI* tooltip = TooltipUI::Existing())
        tooltip->Show("Equipped");
    SoundUtils::Equip();
}

void GripSlot::UnEquip() {
    if (Main)
        Main->SetSprite(UnEquipSprite);
}
