/*
 * Configures the scope slots, then shows the equipped scope's details.
 */
#include "game/ui/TabContentScope.h"

#include "game/models/ScopeModels.h"
#include "game/ui/ScopeDetails_UI.h"

void TabContentScope::ShowContent() {
    ConfigSlots(ScopeModels::ConfigList(), this);
    const int equipped = ScopeModels::GetData().EquipId;
    if (equipped == 0)
        return;
    // Each configured slot redraws or hides the shared panel, so this must come last.
    if (const ScopeConfig* row = ScopeModels::GetConfig(equipped))
        if (ScopeDetails_UI* details = ScopeDetails_UI::Existing())
            details->Show(*row);
}
