/*
 * Configures the grip slots, then shows the equipped grip's details.
 */
#include "game/ui/TabContentGrip.h"

#include "game/models/GripModels.h"
#include "game/ui/GripDetails_UI.h"

void TabContentGrip::ShowContent() {
    ConfigSlots(GripModels::ConfigsList(), this);
    const int equipped = GripModels::GetData().EquipId;
    // Id 0 counts as no grip and leaves the details panel alone.
    if (equipped == 0)
        return;
    if (const GripConfig* row = GripModels::GetConfig(equipped))
        if (GripDetails_UI* details = GripDetails_UI::Existing())
            details->Show(*row);
}
