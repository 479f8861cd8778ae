/*
 * Shows a gun model by switching all attachments off, then turning on the equipped ones the gun
 * accepts.
 */
#include "game/ui/TP_Gun.h"

#include "game/models/GripModels.h"
#include "game/models/ScopeModels.h"

namespace {

void SetAll(const std::vector<engine::Ref<engine::GameObject>>& list, bool active) {
    for (const auto& item : list)
        if (engine::GameObject* g = item.Get())
            g->SetActive(active);
}

// An index outside the list is ignored, so an equipped id without an entry shows nothing.
void Activate(const std::vector<engine::Ref<engine::GameObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size()))
        return;
    if (engine::GameObject* g = list[static_cast<size_t>(index)].Get())
        g->SetActive(true);
}

}  // namespace

void TP_Gun::Show(const WeaponConfig& config) {
    gameObject()->SetActive(true);
    SetAll(ScopeList, false);
    SetAll(GripList, false);
    const int grip = GripModels::GetData().EquipId;
    // Grip 3 is entry 2, as ids start at 1.
    if (config.HasGrip && grip > 0)
        Activate(GripList, grip - 1);
    const int scope = ScopeModels::GetData().EquipId;
    // Scope ids index the list directly: scope 3 is entry 3.
    if (config.HasScope && scope > 0)
        Activate(ScopeList, scope);
}
