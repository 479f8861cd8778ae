#pragma once
// The fire hint of the first two Rescue levels: shown from the first frame of a level while the
// Rescue progress is 1 or 2, whatever the game type, until the player's first touch of the fire
// area.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class Tutorial_UI : public SingletonGame<Tutorial_UI> {
public:
    engine::Ref<engine::GameObject> Panel;

    void Start() override;
    void OnDestroy() override;

    void Hide();

private:
    engine::Event<>::Id _subscription = 0;
};
