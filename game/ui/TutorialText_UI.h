#pragma once
// A hint written in the level, turned every frame to face the way the player's camera looks, so it
// reads straight on wherever the helicopter flies. With a Time above 0 it goes that many seconds of
// game time after it is shown; with 0 it stays until the level ends.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/foundation/MonoBase.h"

class TutorialText_UI : public MonoBase {
public:
    float Time = 0;

    void OnEnable() override;
    void LateUpdate() override;

private:
    engine::Routine HideAfter(float seconds);

    engine::Ref<engine::Transform> _cam;
};
