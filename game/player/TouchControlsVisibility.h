#pragma once
// The on-screen touch controls give way while a mouse, keyboard or game controller is in use (the
// look control switches them off then) and come back with the next finger: faded out, they take no
// touches, so a click of the mouse is the game's.
#include "engine/core/Object.h"
#include "engine/ui/CanvasGroup.h"
#include "game/foundation/MonoBase.h"

class TouchControlsVisibility : public MonoBase {
public:
    // Set by the template: the group over the controls.
    engine::Ref<engine::CanvasGroup> Group;

    void Update() override;

private:
    int _shown = -1;  // unknown until the first frame
};
