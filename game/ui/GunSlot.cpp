#include "game/ui/GunSlot.h"

#include <string>

#include "game/models/WeaponModels.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/GunDetails_UI.h"
#include "game/ui/PopupTryGun.h"
#include "game/ui/PopupWeapon.h"
#include "game/ui/ShopRules.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentGun.h"
#include "game/ui/TooltipUI.h"

void GunSlot::Config(const ::WeaponConfig& config, TabContentGun* tab) {
    if (LockIcon)
        LockIcon->SetActive(false);
    if (BuyIcon)
        BuyIcon->SetActive(false);
    if (Gun)
        Gun->gameObject()->SetActive(false);
    WeaponConfig = config;
    _t = tab;
    const int id = config.Id;
    auto picture = [&] {
        if (!Gun)
            return;
        Gun->gameObject()->SetActive(true);
        if (Atlas)
            Gun->SetSprite(Atlas->GetSprite("gun_" + std::to_string(id)));
    };
    switch (ShopRules::StateOf<WeaponModels>(id)) {
        case ShopRules::SlotState::Owned:
            picture();
            if (Main)
                Main->SetSprite(WeaponModels::GetData().EquipId == id ? EquipSprite : UnEquipSprite);
            if (GunDetails_UI* details = GunDetails_UI::Existing())
                details->Show(config);
            break;
        case ShopRules::SlotState::Locked:
            if (LockIcon)
                LockIcon->SetActive(true);
            break;
        case ShopRules::SlotState::OnSale:
            picture();
            if (BuyIcon)
                BuyIcon->SetActive(true);
            if (TxtMoney)
                TxtMoney->SetText(std::to_string(config.Money));
            break;
    }
}

void GunSlot::OnClick() {
    const int id = WeaponConfig.Id;
    switch (ShopRules::TapOf<WeaponModels>(id, WeaponConfig.Money)) {
        case ShopRules::TapResult::Nothing:
            return;
        case ShopRules::TapResult::TooExpensive:
            if (PopupWeapon* shop = PopupWeapon::Existing())
                shop->Exit();
            if (PopupTryGun* offer = PopupTryGun::Existing())
                offer->ShowById(id);
            return;
        case ShopRules::TapResult::Equip:
            if (_t)
                _t->UnEquipAllGun();
            WeaponModels::Equip(id);
            break;
        case ShopRules::TapResult::Buy:
            if (_t)
                _t->UnEquipAllGun();
            GameSession::Current().ChangeCurrency(Currency::Money, -WeaponConfig.Money);
            WeaponModels::Buy(id);
            break;
    }
    Config(WeaponConfig, _t.Get());
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show(id);
    if (TooltipUI* tooltip = TooltipUI::Existing())
        tooltip->Show("Equipped");
    SoundUtils::Equip();
}

void GunSlot::UnEquip() {
    if (Main)
        Main->SetSprite(UnEquipSprite);
}
