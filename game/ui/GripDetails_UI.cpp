/*
 * Writes one grip's name and fire rate to the panel, skipping text fields that are not set.
 */
#include "game/ui/GripDetails_UI.h"

#include <string>

void GripDetails_UI::Show(const GripConfig& config) {
    if (Panel)
        Panel->SetActive(true);
    if (TxtName)
        TxtName->SetText(config.Name);
    if (TxtFireRate)
        TxtFireRate->SetText(std::to_string(config.FireRate));
}

void GripDetails_UI::Hide() {
    if (Panel)
        Panel->SetActive(false);
}
