#pragma once
// The phone balance label. Changing the balance through it saves it (never below 0); the label redraws
// on its first frame and whenever the session reports a change of that balance, whoever made it.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class PanelPhone_UI : public SingletonGame<PanelPhone_UI> {
public:
    engine::Ref<engine::Text> TxtPhone;

    void Awake() override;
    void Start() override;
    void UpdatePhone(int delta);

private:
    void Draw(int balance);

    GameSession::Subscription _onChanged;
};
