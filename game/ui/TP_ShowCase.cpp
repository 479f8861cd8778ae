/*
 * Shows the chosen gun's model alone and gives the animator the controller for its weapon type.
 */
#include "game/ui/TP_ShowCase.h"

#include "game/models/WeaponModels.h"

void TP_ShowCase::Start() {
    Show(WeaponModels::GetData().EquipId);
}

void TP_ShowCase::Show(int gunId) {
    // Stored before the row lookup, so an unknown id is kept too.
    _currentGun = gunId;
    for (const auto& gun : GunList)
        if (TP_Gun* g = gun.Get())
            g->gameObject()->SetActive(false);
    const WeaponConfig* row = WeaponModels::GetConfig(gunId);
    if (!row)
        return;
    for (const auto& gun : GunList) {
        if (TP_Gun* g = gun.Get(); g && g->Id == gunId) {
            g->Show(*row);
            break;
        }
    }
    // The enum value is the index, so the controller list must follow the enum's order.
    const int type = static_cast<int>(row->Type);
    if (Anim && type >= 0 && type < static_cast<int>(AnimControllerList.size()))
        Anim->SetController(AnimControllerList[static_cast<size_t>(type)]);
}

void TP_ShowCase::Show() {
    Show(_currentGun);
}
