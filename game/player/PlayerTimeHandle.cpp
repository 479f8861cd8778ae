/*
 * Requests and the death listener write one target scale, _timeSlow, and Update eases the engine's
 * scale toward it. The lock is tested when a request arrives, so it holds the target still but
 * does not stop the easing.
 */
#include "game/player/PlayerTimeHandle.h"

#include "engine/core/Time.h"

void PlayerTimeHandle::Awake() {
    SingletonGame::Awake();
    // The listener keeps a Ref and tests it, so a death announced after this object is gone does
    // nothing.
    _onEnemyDied =
        GameSession::Listen(GameSession::Current().EnemyDied,
                            [self = engine::Ref<PlayerTimeHandle>(this)](const EnemyDeath& death) {
                                if (self && !death.IsGiant && death.HurtType == GameEnum::HurtType::Bullet)
                                    self->SlowMotion(1.0f);
                            });
}

void PlayerTimeHandle::SlowMotion(float time) {
    if (_isLockTime)
        return;
    _timeSlow = time;
}

void PlayerTimeHandle::SlowMotionAndReset(float time, float timeReset) {
    if (!_isLockTime)
        _timeSlow = time;
    // The reset restarts even while locked; when it ends it meets the lock like any other request.
    StopRoutine("SlowMotionRoutine");
    StartRoutine("SlowMotionRoutine", SlowMotionRoutine(timeReset));
}

void PlayerTimeHandle::LockTimeScale(bool isLock) {
    _isLockTime = isLock;
}

float PlayerTimeHandle::NextTimeScale(float current, float target, float deltaTime) {
    // With a frame time of 0.02, a scale of 1 heading for 0.5 covers a fifth of the gap and
    // becomes 0.9.
    return engine::Mathf::Lerp(current, target, deltaTime * 10.0f);
}

void PlayerTimeHandle::Update() {
    engine::Time::SetTimeScale(
        NextTimeScale(engine::Time::timeScale(), _timeSlow, engine::Time::deltaTime()));
}

engine::Routine PlayerTimeHandle::SlowMotionRoutine(float timeReset) {
    co_await engine::WaitForSeconds{timeReset};
    SlowMotion(1.0f);
}
