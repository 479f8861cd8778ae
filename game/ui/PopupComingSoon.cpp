/*
 * Opens and closes the popup while doing the opposite to the menu's buttons. The title is rebuilt
 * at each Show, so it follows MaxLevelRescue. Popup, menu and label are each optional.
 */
#include "game/ui/PopupComingSoon.h"

#include <string>

#include "game/models/GameModels.h"
#include "game/ui/Menu_UI.h"

void PopupComingSoon::Show() {
    if (PopupBase)
        PopupBase->Show();
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(false);
    if (TxtTitle)
        TxtTitle->SetText("LEVEL " + std::to_string(GameModels::GetData().MaxLevelRescue) + " COMING SOON");
}

void PopupComingSoon::Hide() {
    if (PopupBase)
        PopupBase->Hide();
    if (Menu_UI* menu = Menu_UI::Existing())
        menu->VisibleUIWhenOpenFeature(true);
}
