/*
 * Finds its manager by climbing the parents; a tap clears the row, then shows this tab's content
 * and active sprite.
 */
#include "game/ui/TabButton.h"

#include "game/ui/TabManager.h"

void TabButton::Awake() {
    for (engine::Transform* t = transform()->parent(); t != nullptr && !_tabManager; t = t->parent())
        _tabManager = t->gameObject()->GetComponent<TabManager>();
}

void TabButton::OnPointerClick(engine::PointerEventData&) {
    Set();
}

void TabButton::Set() {
    // HideContent can reset this button too, so it must run before the activation below.
    if (TabManager* manager = _tabManager.Get())
        manager->HideContent();
    if (engine::GameObject* content = TabContent.Get())
        content->SetActive(true);
    if (TabImage)
        TabImage->SetSprite(TabActiveSprite);
}

void TabButton::DeActiveTab() {
    if (TabImage)
        TabImage->SetSprite(TabDeActiveSprite);
}
