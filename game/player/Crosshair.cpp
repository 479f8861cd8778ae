/*
 * Switches the icon object on or off, if one is set.
 */
#include "game/player/Crosshair.h"

void Crosshair::Show(bool status) {
    if (Icon)
        Icon->SetActive(status);
}
