/*
 * Switches the listed elements together, skipping references that no longer resolve.
 */
#include "game/ui/Menu_UI.h"

void Menu_UI::VisibleUIWhenOpenFeature(bool status) {
    for (const auto& item : UiList)
        if (engine::GameObject* g = item.Get())
            g->SetActive(status);
}
