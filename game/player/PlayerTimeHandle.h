#pragma once
// Owner of the game's time scale. Callers ask for a target scale; every frame the engine's scale
// eases toward it by (scaled frame time × 10), so time slows quickly at normal speed and recovers
// more slowly the slower it already runs. While locked, requests leave the target alone.
#include "engine/core/Routine.h"
#include "game/foundation/SingletonGame.h"
#include "game/session/GameSession.h"

class PlayerTimeHandle : public SingletonGame<PlayerTimeHandle> {
public:
    // A zombie shot dead brings normal speed back; a giant's fall slows time deeply.
    void Awake() override;
    void SlowMotion(float time);
    // The target `time` now, and normal speed `timeReset` seconds of game time later; a second
    // call restarts the wait.
    void SlowMotionAndReset(float time, float timeReset);
    void LockTimeScale(bool isLock);

    float TimeSlow() const { return _timeSlow; }
    bool IsLockTime() const { return _isLockTime; }

    // One frame of the blend, as a plain function of its inputs.
    static float NextTimeScale(float current, float target, float deltaTime);

    void Update() override;

private:
    engine::Routine SlowMotionRoutine(float timeReset);

    float _timeSlow = 1.0f;
    bool _isLockTime = false;
    GameSession::Subscription _onEnemyDied;
};
