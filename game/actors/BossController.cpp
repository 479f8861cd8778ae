/*
 * Runs the boss from its first drift to the won level. StartAttack sets the flag that the guns and
 * their dials wait for, and starts a chain in which each finished move begins the next. Hits on
 * the body are dropped until the guns are gone; the killing hit cuts the chain, staggers the
 * explosions, hands the body to physics and leads to LevelWon after WinDelay.
 */
#include "game/actors/BossController.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "game/actors/BossGun.h"
#include "game/actors/BossPoint.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

namespace {
constexpr const char* DeathRoutineName = "DeathRoutine";
}  // namespace

void BossController::Start() {
    _rigid = GetComponent<engine::Rigidbody>();
    FillHealth();
}

bool BossController::IsExposed() const {
    // A missing gun counts as destroyed, so an empty reference cannot shield the body forever.
    return std::all_of(GunList.begin(), GunList.end(),
                       [](const engine::Ref<BossGun>& gun) { return !gun || gun->IsDeath(); });
}

void BossController::StartAttack() {
    _isStartAttack = true;
    Move();
}

void BossController::Move() {
    // A dead boss falls instead of drifting on.
    if (_isDeath)
        return;
    const BossPoint* box = BossPoint::Existing();
    const std::optional<engine::Vector3> target = box ? box->GetRandomPos() : std::nullopt;
    // Without a target no tween is started, so the chain of drifts ends here.
    if (!target)
        return;
    engine::Ref<BossController> self(this);
    engine::Tweens::LocalMove(transform(), *target, SpeedMove)
        .SetEase(engine::Ease::Linear)
        .SetDelay(engine::Random::Range(1.0f, 2.0f))
        .OnComplete([self] {
            if (BossController* boss = self.Get())
                boss->Move();
        });
}

void BossController::Hurt(int damage, engine::Vector3 point) {
    // TakeHit comes last because it already deals the damage and shows the spark.
    if (_isDeath || !IsExposed() || !TakeHit(damage, point))
        return;
    // The drift must end before physics takes over, or the tween would keep placing the falling
    // body.
    engine::Tweens::Kill(transform());
    // Three effects burst at 0, 0.5 and 1 second.
    for (size_t i = 0; i < ExplosionList.size(); ++i)
        StartRoutine(ExplosionRoutine(ExplosionList[i], ExplosionInterval * static_cast<float>(i)));
    if (_rigid)
        _rigid->SetKinematic(false);
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotionAndReset(0.2f, 2.0f);
    StopRoutine(DeathRoutineName);
    StartRoutine(DeathRoutineName, DeathRoutine());
}

engine::Routine BossController::ExplosionRoutine(engine::Ref<engine::ParticleSystem> effect, float delay) {
    // A wait never ends in the frame it began, and the first burst belongs to the killing hit's frame.
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    if (engine::ParticleSystem* fx = effect.Get()) {
        fx->gameObject()->SetActive(true);
        fx->Play(true);
    }
    SoundUtils::ExplosionBig();
}

engine::Routine BossController::DeathRoutine() {
    co_await engine::WaitForSeconds{WinDelay};
    GameSession::Current().LevelWon.Invoke();
}
