#include "game/ui/PanelMoney_UI.h"

#include <string>

#include "game/models/GameModels.h"

void PanelMoney_UI::Start() {
    UpdateMoney(0);
}

void PanelMoney_UI::UpdateMoney(int delta) {
    GameModels::SetMoney(delta);
    if (TxtMoney)
        TxtMoney->SetText(std::to_string(GameModels::GetData().Money));
}
