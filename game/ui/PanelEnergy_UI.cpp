#include "game/ui/PanelEnergy_UI.h"

#include <string>

#include "game/models/GameModels.h"

void PanelEnergy_UI::Start() {
    UpdateEnergy(0);
}

void PanelEnergy_UI::UpdateEnergy(int delta) {
    GameModels::SetEnergy(delta);
    if (TxtEnergy)
        TxtEnergy->SetText(std::to_string(GameModels::GetData().Energy));
}
