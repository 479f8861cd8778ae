#pragma once
// The energy balance label. Changing the balance through it saves it (never below 0) and redraws the
// label; it draws itself on its first frame.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"

class PanelEnergy_UI : public SingletonGame<PanelEnergy_UI> {
public:
    engine::Ref<engine::Text> TxtEnergy;

    void Start() override;
    void UpdateEnergy(int delta);
};
