#pragma once
// The aim-and-release hint of the first two Giant waves: shown from the first frame of those waves
// until the player's first shot, the lift of the finger from the fire area while aiming.
#include "game/ui/TutorialHint.h"

class Tutorial_Giant_UI : public TutorialHint<Tutorial_Giant_UI> {
public:
    void Start() override;
};
