#pragma once
// The kill counter of the level; the win popup pays by it.
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class PanelKill_UI : public SingletonGame<PanelKill_UI> {
public:
    engine::Ref<engine::Text> TxtKill;

    int TotalKill() const { return _totalKill; }

    // Counts every enemy death the session reports as a kill.
    void Awake() override;
    void Start() override;
    void UpdateKill();

private:
    void Draw();

    int _totalKill = 0;
    GameSession::Subscription _onEnemyDied;
};
