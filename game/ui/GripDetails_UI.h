#pragma once
// The shop's stats of one grip: its name and fire-rate bonus, on a panel hidden for a locked grip.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/models/GripConfig.h"

class GripDetails_UI : public SingletonGame<GripDetails_UI> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::Text> TxtName;
    engine::Ref<engine::Text> TxtFireRate;

    void Show(const GripConfig& config);
    void Hide();
};
