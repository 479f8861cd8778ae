#pragma once
// The loading scene's controller: one second after its first frame it loads the game scene.
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"

class LoadingManager : public SingletonGame<LoadingManager> {
public:
    static constexpr float WaitSeconds = 1.0f;

    void Start() override;

private:
    engine::Routine LoadGame();
};
