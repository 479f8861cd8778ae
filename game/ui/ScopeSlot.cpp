#include "game/ui/ScopeSlot.h"

#include <string>

#include "game/models/ScopeModels.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/ScopeDetails_UI.h"
#include "game/ui/ShopRules.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentScope.h"
#include "game/ui/TooltipUI.h"

void ScopeSlot::Config(const ::ScopeConfig& config, TabContentScope* tab) {
    if (LockIcon)
        LockIcon->SetActive(false);
    if (BuyIcon)
        BuyIcon->SetActive(false);
    if (Icon)
        Icon->gameObject()->SetActive(false);
    ScopeConfig = config;
    _t = tab;
    const int id = config.Id;
    ScopeDetails_UI* details = ScopeDetails_UI::Existing();
    auto picture = [&] {
        if (!Icon)
            return;
        Icon->gameObject()->SetActive(true);
        if (Atlas)
            Icon->SetSprite(Atlas->GetSprite("scope_" + std::to_string(id)));
    };
    switch (ShopRules::StateOf<ScopeModels>(id)) {
        case ShopRules::SlotState::Owned:
            picture();
            if (Main)
                Main->SetSprite(ScopeModels::GetData().EquipId == id ? EquipSprite : UnEquipSprite);
            if (details)
                details->Show(config);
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

void ScopeSlot::OnClick() {
    const int id = ScopeConfig.Id;
    switch (ShopRules::TapOf<ScopeModels>(id, ScopeConfig.Money)) {
        case ShopRules::TapResult::Nothing:
            return;
        case ShopRules::TapResult::TooExpensive:
            if (PopupWeapon* shop = PopupWeapon::Existing())
                shop->Exit();
            return;
        case ShopRules::TapResult::Equip:
            if (_t)
                _t->UnEquipAllGun();
            ScopeModels::Equip(id);
            break;
        case ShopRules::TapResult::Buy:
            if (_t)
                _t->UnEquipAllGun();
            GameSession::Current().ChangeCurrency(Currency::Money, -ScopeConfig.Money);
            ScopeModels::Buy(id);
            break;
    }
    Config(ScopeConfig, _t.Get());
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show();
    if (TooltipUI* tooltip = TooltipUI::Existing())
        tooltip->Show("Equipped");
    SoundUtils::Equip();
}

void ScopeSlot::UnEquip() {
    if (Main)
        Main->SetSprite(UnEquipSprite);
}
