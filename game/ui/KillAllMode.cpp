/*
 * Opens the mode's panel and, on the tutorial level, a pointer that a delayed call hides again.
 */
#include "game/ui/KillAllMode.h"

#include "game/models/GameModels.h"

void KillAllMode::Show() {
    if (engine::GameObject* panel = Panel.Get())
        panel->SetActive(true);
    if (GameModels::GetData().MaxLevelRescue != TutorialLevel)
        return;
    engine::GameObject* pointer = IndicatorTutorial.Get();
    if (!pointer)
        return;
    pointer->SetActive(true);
    // The delayed call holds a Ref and looks the object up again, since it may be gone by then.
    engine::Ref<engine::GameObject> hide(pointer);
    Invoke("HideTutorial", TutorialSeconds, [hide] {
        if (engine::GameObject* g = hide.Get())
            g->SetActive(false);
    });
}
