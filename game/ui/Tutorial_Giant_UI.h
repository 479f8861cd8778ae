#pragma once
// The aim-and-release hint of the first two Giant waves: shown from the first frame of those waves
// until the player's first shot, the lift of the finger from the fire area while aiming.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class Tutorial_Giant_UI : public SingletonGame<Tutorial_Giant_UI> {
public:
    engine::Ref<engine::GameObject> Panel;

    void Start() override;
    void OnDestroy() override;

    void Hide();

private:
    engine::Event<>::Id _subscription = 0;
};
