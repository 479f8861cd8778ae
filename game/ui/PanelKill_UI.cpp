#include "game/ui/PanelKill_UI.h"

#include <string>

void PanelKill_UI::Start() {
    Draw();
}

void PanelKill_UI::UpdateKill() {
    ++_totalKill;
    Draw();
}

void PanelKill_UI::Draw() {
    if (TxtKill)
        TxtKill->SetText(std::to_string(_totalKill));
}
