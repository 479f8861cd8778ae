#pragma once
// The menu's "LEVEL n" label: the next Rescue level, drawn on its first frame.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

class PanelLevel_UI : public SingletonGame<PanelLevel_UI> {
public:
    engine::Ref<engine::Text> TxtLevel;

    void Start() override;
};
