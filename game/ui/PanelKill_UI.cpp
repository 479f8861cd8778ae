/*
 * Listens for enemy deaths, adds those flagged as kills to a running total and redraws the label
 * after each.
 */
#include "game/ui/PanelKill_UI.h"

#include <string>

void PanelKill_UI::Awake() {
    SingletonGame::Awake();
    _onEnemyDied = GameSession::Listen(GameSession::Current().EnemyDied,
                                       [self = engine::Ref<PanelKill_UI>(this)](const EnemyDeath& death) {
                                           // Deaths without CountsKill leave the total alone.
                                           if (self && death.CountsKill)
                                               self->UpdateKill();
                                       });
}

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
