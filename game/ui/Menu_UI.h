#pragma once
// The menu's own interface elements, hidden while a popup is open over the menu.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/SingletonGame.h"

class Menu_UI : public SingletonGame<Menu_UI> {
public:
    std::vector<engine::Ref<engine::GameObject>> UiList;

    // Sets every object of UiList active or inactive, in list order.
    void VisibleUIWhenOpenFeature(bool status);
};
