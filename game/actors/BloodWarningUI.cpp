/*
 * Switches Panel on or off; without a Panel nothing happens.
 */
#include "game/actors/BloodWarningUI.h"

void BloodWarningUI::Show() {
    if (Panel)
        Panel->SetActive(true);
}

void BloodWarningUI::Hide() {
    if (Panel)
        Panel->SetActive(false);
}
