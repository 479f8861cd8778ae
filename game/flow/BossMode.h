#pragma once
// The interface of the level sub-mode that BossMode opens: its panel, shown when the level starts, and
// the elements of the ordinary level it hides.
//
// Partial: Show opens the panel and hides HideList; the rest of the mode comes with its levels.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/SingletonGame.h"

class BossMode : public SingletonGame<BossMode> {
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
