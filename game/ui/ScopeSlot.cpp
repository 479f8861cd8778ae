/*
 * Binds one scope record to a shop slot: Config stores the record and tab, draws the slot and
 * updates the shared details panel, while the overrides let ShopSlot's tap handling reach the tab
 * and the showcase.
 */
#include "game/ui/ScopeSlot.h"

#include "game/models/ScopeModels.h"
#include "game/ui/ScopeDetails_UI.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentScope.h"

namespace {
const ItemCatalogue Scopes = ItemCatalogue::Of<ScopeModels>("scope_");
}  // namespace

ScopeSlot::ScopeSlot() : ShopSlot(Scopes) {}

void ScopeSlot::Config(const ::ScopeConfig& config, TabContentScope* tab) {
    // Redraw passes this very member, so the assignment can be to itself.
    ScopeConfig = config;
    _t = tab;
    const ShopRules::SlotState state = DrawShop(config.Id, config.Money, Icon.Get());
    if (ScopeDetails_UI* details = ScopeDetails_UI::Existing()) {
        if (state == ShopRules::SlotState::Locked)
            details->Hide();
        else
            details->Show(config);
    }
}

void ScopeSlot::UnEquipTab() {
    if (_t)
        _t->UnEquipAllGun();
}

void ScopeSlot::ShowOnShowCase() {
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show();
}
