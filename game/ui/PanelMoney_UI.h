#pragma once
// The coin balance label. Changing the balance through it saves it (never below 0); the label redraws
// on its first frame and whenever the session reports a change of that balance, whoever made it.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class PanelMoney_UI : public SingletonGame<PanelMoney_UI> {
public:
    engine::Ref<engine::Text> TxtMoney;

    void Awake() override;
    void Start() override;
    void UpdateMoney(int delta);

private:
    void Draw(int balance);

    GameSession::Subscription _onChanged;
};
