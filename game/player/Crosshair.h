#pragma once
// The crosshair picture in the centre of the screen; hidden while aiming through the scope.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class Crosshair : public SingletonGame<Crosshair> {
public:
    engine::Ref<engine::GameObject> Icon;

    void Show(bool status);
};
