/*
 * Opens and closes the shop's frame together with its showcase and the menu's own features, so
 * that the three change as one. Exit takes the same path as Hide.
 */
#include "game/ui/PopupWeapon.h"

#include "game/sound/SoundUtils.h"
#include "game/ui/Menu_UI.h"

void PopupWeapon::Show() {
    if (PopupBase)
        PopupBase->Show();
    SoundUtils::PopupShow();
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(false);
    if (ShowCase)
        ShowCase->SetActive(true);
}

void PopupWeapon::Hide() {
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(true);
    if (ShowCase)
        ShowCase->SetActive(false);
    if (PopupBase)
        PopupBase->Hide();
}

void PopupWeapon::Exit() {
    Hide();
}
