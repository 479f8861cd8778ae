/*
 * Draws a gun's shop slot, fills the details panel for an owned gun, and passes the gun's id to
 * the showcase or the trial offer.
 */
#include "game/ui/GunSlot.h"

#include "game/models/WeaponModels.h"
#include "game/ui/GunDetails_UI.h"
#include "game/ui/PopupTryGun.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentGun.h"

namespace {
const ItemCatalogue Guns = ItemCatalogue::Of<WeaponModels>("gun_");
}  // namespace

GunSlot::GunSlot() : ShopSlot(Guns) {}

void GunSlot::Config(const ::WeaponConfig& config, TabContentGun* tab) {
    // Stored before drawing, because Price, Redraw and the handlers below read the row from this
    // member.
    WeaponConfig = config;
    _t = tab;
    // A gun in another state leaves the details as they were.
    if (DrawShop(config.Id, config.Money, Gun.Get()) == ShopRules::SlotState::Owned)
        if (GunDetails_UI* details = GunDetails_UI::Existing())
            details->Show(config);
}

void GunSlot::UnEquipTab() {
    if (_t)
        _t->UnEquipAllGun();
}

void GunSlot::ShowOnShowCase() {
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show(WeaponConfig.Id);
}

void GunSlot::OnTooExpensive() {
    if (PopupTryGun* offer = PopupTryGun::Existing())
        offer->ShowById(WeaponConfig.Id);
}
