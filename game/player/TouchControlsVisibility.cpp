/*
 * Carries the engine's touch-control switch over to the group's alpha and input flags when it
 * changes.
 */
#include "game/player/TouchControlsVisibility.h"

#include "engine/input/Input.h"

void TouchControlsVisibility::Update() {
    engine::CanvasGroup* group = Group.Get();
    if (group == nullptr)
        return;
    const int shown = engine::Input::touchControlsEnabled() ? 1 : 0;
    // The initial -1 equals neither state, so the first pass always writes.
    if (shown == _shown)
        return;
    _shown = shown;
    group->SetAlpha(shown ? 1.0f : 0.0f);
    group->SetBlocksRaycasts(shown != 0);
    group->SetInteractable(shown != 0);
}
