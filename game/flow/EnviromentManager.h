#pragma once
// Switches the scene's render settings between the environment sets and tells listeners which set
// is in force. On its first frame it picks the set of the scene: Standard in the menu; in the game
// scene Standard for Rescue, Matrix for Matrix, and for Giant the scene keeps its own settings.
#include <vector>

#include "engine/core/Event.h"
#include "game/flow/Enviroment.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"

class EnviromentManager : public SingletonGame<EnviromentManager> {
public:
    std::vector<Enviroment> EnviromentList;  // at most one per Id
    engine::Event<GameEnum::EnviromentType> EnviromentCallback;

    void Start() override;

    // Applies the set of `type` and notifies the listeners; a type without a set changes nothing and
    // notifies no one.
    void Change(GameEnum::EnviromentType type);
    // The set applied last (Standard before any).
    GameEnum::EnviromentType Current() const { return _current; }

private:
    GameEnum::EnviromentType _current = GameEnum::EnviromentType::Standard;
};
