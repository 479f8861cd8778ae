#include "game/ui/PanelPhone_UI.h"

#include <string>

#include "game/models/GameModels.h"

void PanelPhone_UI::Start() {
    UpdatePhone(0);
}

void PanelPhone_UI::UpdatePhone(int delta) {
    GameModels::SetMatrixPhone(delta);
    if (TxtPhone)
        TxtPhone->SetText(std::to_string(GameModels::GetData().MatrixPhone));
}
