/*
 * Draws a grip's shop slot and lets the resulting state drive the details panel and the showcase:
 * a locked grip hides the details, other states fill them, and an owned one also redraws the
 * showcase.
 */
#include "game/ui/GripSlot.h"

#include "game/models/GripModels.h"
#include "game/ui/GripDetails_UI.h"
#include "game/ui/TP_ShowCase.h"
#include "game/ui/TabContentGrip.h"

namespace {
const ItemCatalogue Grips = ItemCatalogue::Of<GripModels>("grip_");
}  // namespace

GripSlot::GripSlot() : ShopSlot(Grips) {}

void GripSlot::Config(const ::GripConfig& config, TabContentGrip* tab) {
    // Redraw passes the stored row back in, so config may be this very member; the copy then
    // changes nothing.
    GripConfig = config;
    _t = tab;
    const ShopRules::SlotState state = DrawShop(config.Id, config.Money, Icon.Get());
    if (GripDetails_UI* details = GripDetails_UI::Existing()) {
        if (state == ShopRules::SlotState::Locked)
            details->Hide();
        else
            details->Show(config);
    }
    if (state == ShopRules::SlotState::Owned)
        ShowOnShowCase();
}

void GripSlot::UnEquipTab() {
    if (_t)
        _t->UnEquipAllGun();
}

void GripSlot::ShowOnShowCase() {
    if (TP_ShowCase* showcase = TP_ShowCase::Existing())
        showcase->Show();
}
