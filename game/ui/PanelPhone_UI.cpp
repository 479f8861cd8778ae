/*
 * Draws the MatrixPhone balance at Start and after each session report of it. UpdatePhone does not
 * draw: it changes the session, whose report reaches Draw.
 */
#include "game/ui/PanelPhone_UI.h"

#include <string>

void PanelPhone_UI::Awake() {
    SingletonGame::Awake();
    engine::Ref<PanelPhone_UI> self(this);
    _onChanged =
        GameSession::Listen(GameSession::Current().CurrencyChanged, [self](Currency currency, int balance) {
            // The event carries other currencies too, whose balances must not land here.
            if (self && currency == Currency::MatrixPhone)
                self->Draw(balance);
        });
}

void PanelPhone_UI::Start() {
    Draw(GameSession::Balance(Currency::MatrixPhone));
}

void PanelPhone_UI::UpdatePhone(int delta) {
    GameSession::Current().ChangeCurrency(Currency::MatrixPhone, delta);
}

void PanelPhone_UI::Draw(int balance) {
    if (TxtPhone)
        TxtPhone->SetText(std::to_string(balance));
}
