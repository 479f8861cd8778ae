#pragma once
// A panel that can be shown and hidden; the game itself never calls it.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/foundation/SingletonGame.h"

class BloodWarningUI : public SingletonGame<BloodWarningUI> {
public:
    engine::Ref<engine::GameObject> Panel;

    void Show();
    void Hide();
};
