/*
 * Fills the locker's slots from the outfit catalogue each time it opens and swaps it with the
 * menu's buttons.
 */
#include "game/ui/PopupOutFit.h"

#include "game/models/OutFitModels.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/Menu_UI.h"

void PopupOutFit::Show() {
    if (PopupBase)
        PopupBase->Show();
    SoundUtils::PopupShow();
    const auto& rows = OutFitModels::ConfigList();
    // Stops at the shorter list, so spare slots are left alone and neither index runs past its
    // end.
    for (size_t i = 0; i < rows.size() && i < Slots.size(); ++i)
        if (OutFitSlot* slot = Slots[i].Get())
            slot->Config(rows[i]);
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(false);
}

void PopupOutFit::Hide() {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(true);
    if (PopupBase)
        PopupBase->Hide();
}

// Clears each slot that is set, without asking which one is equipped.
void PopupOutFit::UnEquipAll() {
    for (const auto& slot : Slots)
        if (slot)
            slot->UnEquip();
}
