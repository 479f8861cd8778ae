#pragma once
// The kill-all sub-mode's interface: its panel, and a one-time pointer that explains the mode on the
// first kill-all level of the Rescue campaign (the fourth).
#include "engine/core/GameObject.h"
#include "game/ui/PanelMode.h"

class KillAllMode : public PanelMode<KillAllMode> {
public:
    static constexpr GameEnum::GameChildType Mode = GameEnum::GameChildType::KillAll;
    static constexpr int TutorialLevel = 4;
    static constexpr float TutorialSeconds = 7.0f;

    engine::Ref<engine::GameObject> IndicatorTutorial;

    // Shows the panel; on the stored next Rescue level 4 also the pointer, for 7 s of game time.
    void Show();
};
