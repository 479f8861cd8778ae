/*
 * The label follows the session's currency event: UpdateEnergy only changes the balance, and the
 * listener redraws with the new one.
 */
#include "game/ui/PanelEnergy_UI.h"

#include <string>

void PanelEnergy_UI::Awake() {
    SingletonGame::Awake();
    engine::Ref<PanelEnergy_UI> self(this);
    _onChanged =
        GameSession::Listen(GameSession::Current().CurrencyChanged, [self](Currency currency, int balance) {
            // The event reports other currencies too, so their balances must be filtered out.
            if (self && currency == Currency::Energy)
                self->Draw(balance);
        });
}

void PanelEnergy_UI::Start() {
    Draw(GameSession::Balance(Currency::Energy));
}

void PanelEnergy_UI::UpdateEnergy(int delta) {
    GameSession::Current().ChangeCurrency(Currency::Energy, delta);
}

void PanelEnergy_UI::Draw(int balance) {
    if (TxtEnergy)
        TxtEnergy->SetText(std::to_string(balance));
}
