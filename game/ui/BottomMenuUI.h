#pragma once
// The menu's shop, hangar and map buttons, shown as the Rescue campaign opens them: the map alone at
// level 1, the shop from level 2, the hangar from level 8, and no map once the campaign is over.
// The buttons sit inside this bar, which the menu hides and shows whole while a popup is open, so a
// button hidden here stays hidden when the popup closes.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class BottomMenuUI : public SingletonGame<BottomMenuUI> {
public:
    engine::Ref<engine::GameObject> ButtonWeapon;
    engine::Ref<engine::GameObject> ButtonHangar;
    engine::Ref<engine::GameObject> ButtonMap;

    void Start() override { Show(); }
    void Show();

    struct Shown {
        bool Weapon = false;
        bool Hangar = false;
        bool Map = false;
        bool operator==(const Shown&) const = default;
    };
    // The buttons of Rescue progress `maxLevelRescue`.
    static Shown ByLevel(int maxLevelRescue);
};
