#pragma once
// The ace sub-mode's interface: its panel, the ordinary level's elements it hides, and a row of
// stage markers, one per girl to save. Each marker is the "done" mark inside its slot (its parent):
// Show lays out as many slots as the level has girls; StageComplete marks the reached stages.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/ui/PanelMode.h"

class AceMode : public PanelMode<AceMode> {
public:
    static constexpr GameEnum::GameChildType Mode = GameEnum::GameChildType::Ace;

    std::vector<engine::Ref<engine::GameObject>> StageList;

    // The panel, then the stage slots.
    void Show();
    // Hides every slot, then shows the first N, N being the number of girls of the ace level.
    void Config();
    // Shows the first `count` markers as done, in list order.
    void StageComplete(int count);

    // Markers shown as done.
    int StageCount() const;
};
