#pragma once
// The menu's outfit locker: one slot per outfit of the catalogue. A build without outfits shows no
// button for it.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/OutFitSlot.h"
#include "game/ui/PopupBase.h"

class PopupOutFit : public SingletonGame<PopupOutFit> {
public:
    engine::Ref<::PopupBase> PopupBase;
    // At least one per catalogue row; slot i shows row i.
    std::vector<engine::Ref<OutFitSlot>> Slots;

    void Show();
    void Hide();
    void UnEquipAll();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
};
