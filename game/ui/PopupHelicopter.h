#pragma once
// The helicopter hangar of the menu, opened by its hangar button: one slot per helicopter of the
// catalogue, over the menu's own helicopter, which shows the one equipped.
#include <vector>

#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"
#include "game/ui/HelicopterSlot.h"
#include "game/ui/PopupBase.h"

class PopupHelicopter : public SingletonGame<PopupHelicopter> {
public:
    engine::Ref<::PopupBase> PopupBase;
    // At least one per catalogue row; slot i shows row i.
    std::vector<engine::Ref<HelicopterSlot>> Slots;

    void Show();
    void Hide();
    void UnEquipAll();
    bool IsShow() const { return PopupBase && PopupBase->IsShow(); }
};
