/*
 * Draws the Money balance at Start and after each session report of it. UpdateMoney does not draw:
 * it changes the session, whose report reaches Draw.
 */
#include "game/ui/PanelMoney_UI.h"

#include <string>

void PanelMoney_UI::Awake() {
    SingletonGame::Awake();
    engine::Ref<PanelMoney_UI> self(this);
    _onChanged =
        GameSession::Listen(GameSession::Current().CurrencyChanged, [self](Currency currency, int balance) {
            // Reports of other currencies would otherwise overwrite this label.
            if (self && currency == Currency::Money)
                self->Draw(balance);
        });
}

void PanelMoney_UI::Start() {
    Draw(GameSession::Balance(Currency::Money));
}

void PanelMoney_UI::UpdateMoney(int delta) {
    GameSession::Current().ChangeCurrency(Currency::Money, delta);
}

void PanelMoney_UI::Draw(int balance) {
    if (TxtMoney)
        TxtMoney->SetText(std::to_string(balance));
}
