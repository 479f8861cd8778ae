#pragma once
// A level's own set-up object, on the root of every level template. Its fields come from the level
// file. When the level is created it finds the level's girl and starts the sub-mode's music; on its
// first frame it points the player's look, opens the sub-mode's controller and hands the helicopter
// its path.
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/spline/SplinePath.h"
#include "game/flow/LevelData.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class GirBase;

// Its fields are the level file's record of the level manager (LevelSetup).
class LevelManager : public SingletonGame<LevelManager>, public LevelSetup {
public:
    engine::Ref<engine::SplinePath> HelicopterPath;  // may be absent
    // Raised for every enemy death the session reports while the level is up.
    engine::Event<> EnemyDeathCallback;

    // The level's hostage or girl, found when the level was created; null for a level without one.
    GirBase* Girl() const { return _girl.Get(); }

    void Awake() override;
    void Start() override;

private:
    engine::Ref<GirBase> _girl;
    GameSession::Subscription _onEnemyDied;
};
