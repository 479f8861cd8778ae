/*
 * Connects a helicopter row to the shared advertisement slot: Config keeps the row for later
 * redraws and draws it by id, while the overrides reach the hangar popup and the decor only if
 * they exist.
 */
#include "game/ui/HelicopterSlot.h"

#include "game/helicopter/HelicoperDecor.h"
#include "game/models/HelicopterModels.h"
#include "game/ui/PopupHelicopter.h"

namespace {
const ItemCatalogue Helicopters = ItemCatalogue::Of<HelicopterModels>("helicopter_");
}  // namespace

HelicopterSlot::HelicopterSlot() : AdItemSlot(Helicopters) {}

void HelicopterSlot::Config(const ::HelicopterConfig& row) {
    _row = row;
    DrawItem(row.Id);
}

void HelicopterSlot::UnEquipOthers() {
    if (PopupHelicopter* hangar = PopupHelicopter::Existing())
        hangar->UnEquipAll();
}

void HelicopterSlot::ShowEquipped() {
    if (HelicoperDecor* decor = HelicoperDecor::Existing())
        decor->Show();
}
