/*
 * Switches tabs by clearing all contents and buttons, then letting the chosen button activate
 * itself.
 */
#include "game/ui/TabManager.h"

#include "game/ui/TabButton.h"

void TabManager::Start() {
    ActiveTab(0);
}

void TabManager::ActiveTab(int index) {
    // Runs before the range check, so index -1 clears the row and activates nothing.
    HideContent();
    if (index < 0 || index >= static_cast<int>(TabButtonList.size()))
        return;
    if (TabButton* tab = TabButtonList[static_cast<size_t>(index)].Get())
        tab->Set();
}

void TabManager::HideContent() {
    for (const auto& content : ContentList)
        if (engine::GameObject* g = content.Get())
            g->SetActive(false);
    for (const auto& tab : TabButtonList)
        if (TabButton* button = tab.Get())
            button->DeActiveTab();
}
