#include "game/ui/OutFitSlot.h"

#include "game/models/OutFitModels.h"
#include "game/ui/PopupOutFit.h"

namespace {
const ItemCatalogue OutFits = ItemCatalogue::Of<OutFitModels>("outfit_");
}  // namespace

OutFitSlot::OutFitSlot() : AdItemSlot(OutFits) {}

void OutFitSlot::Config(const ::OutFitConfig& row) {
    OutFitConfig = row;
    DrawItem(row.Id);
}

// The outfit equipped before is drawn unequipped at once, as the hangar does, rather than only the
// next time the locker opens.
void OutFitSlot::UnEquipOthers() {
    if (PopupOutFit* locker = PopupOutFit::Existing())
        locker->UnEquipAll();
}
