#pragma once
// A level sub-mode that, when the level starts, shows its panel and hides the elements of the
// ordinary level listed in HideList. The ace, boss and giant modes share this until their levels
// give them more.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/SingletonGame.h"

template <class T>
class PanelMode : public SingletonGame<T> {
public:
    engine::Ref<engine::GameObject> Panel;
    std::vector<engine::Ref<engine::GameObject>> HideList;

    void Show() {
        if (engine::GameObject* panel = Panel.Get())
            panel->SetActive(true);
        for (const auto& item : HideList)
            if (engine::GameObject* g = item.Get())
                g->SetActive(false);
    }
};
