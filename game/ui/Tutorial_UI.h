#pragma once
// The fire hint of the first two Rescue levels: shown from the first frame of a level while the
// Rescue progress is 1 or 2, whatever the game type, until the player's first touch of the fire
// area.
#include "game/ui/TutorialHint.h"

class Tutorial_UI : public TutorialHint<Tutorial_UI> {
public:
    void Start() override;
};
