/*
 * Fills the hangar's slots from the catalogue each time it opens and swaps it with the menu's
 * buttons.
 */
#include "game/ui/PopupHelicopter.h"

#include "game/models/HelicopterModels.h"
#include "game/sound/SoundUtils.h"
#include "game/ui/Menu_UI.h"

void PopupHelicopter::Show() {
    if (PopupBase)
        PopupBase->Show();
    SoundUtils::PopupShow();
    const auto& rows = HelicopterModels::ConfigList();
    // Stops at the shorter list: with 3 rows and 5 slots, the last 2 slots are not configured.
    for (size_t i = 0; i < rows.size() && i < Slots.size(); ++i)
        if (HelicopterSlot* slot = Slots[i].Get())
            slot->Config(rows[i]);
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(false);
}

void PopupHelicopter::Hide() {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(true);
    if (PopupBase)
        PopupBase->Hide();
}

// Goes to each slot that is set, whether or not it is the equipped one.
void PopupHelicopter::UnEquipAll() {
    for (const auto& slot : Slots)
        if (slot)
            slot->UnEquip();
}
