/*
 * Opens the pause popup on the press itself, before any release.
 */
#include "game/ui/ButtonPause.h"

#include "game/ui/PopupPause.h"

void ButtonPause::OnPointerDown(engine::PointerEventData&) {
    PopupPause::Instance()->Show();
}
