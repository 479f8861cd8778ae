/*
 * Aims a manned cannon at the helicopter and fires its single shell. Update reads the dial, which
 * keeps its own time, and either ticks or shoots, then turns the head while the crew lives. Shoot
 * slows and locks time and hands the shell to ShellRoutine, which chases the helicopter frame by
 * frame. ReleaseTime undoes the lock, from the routine's end or from OnDestroy, whichever comes
 * first.
 */
#include "game/actors/Cannon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "game/actors/CannonWarningCanvas.h"
#include "game/actors/EnemyController.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using engine::Vector3;

namespace {

constexpr float BurstReach = 2.5f;
// The dial ticks faster for its last seconds.
constexpr float HurryTicks = 3.0f;

HellicopterController* Target() {
    return GameSession::Current().Helicopter.Get();
}

}  // namespace

void Cannon::Update() {
    const EnemyController* crew = EnemyControlCannon.Get();
    const bool crewAlive = crew && !crew->IsDeath();
    // Nothing fires at a helicopter that has already won or lost.
    const CannonWarningCanvas* dial = CannonWarning.Get();
    // The crew matters only up to the shot: a shell in flight goes on after they die.
    const bool armed = dial && crewAlive && !_isShoot && !GameSession::Current().IsEndGame;
    if (armed && !dial->IsCanShoot())
        Tick(*dial);
    if (armed && dial->IsCanShoot())
        Shoot();
    if (crewAlive)
        TurnHead();
}

bool Cannon::IsCharging() const {
    const EnemyController* crew = EnemyControlCannon.Get();
    const CannonWarningCanvas* dial = CannonWarning.Get();
    return !_isShoot && crew && !crew->IsDeath() && dial && !dial->IsCanShoot();
}

// For a TimeFire of 7.5 the first tick is at 0.5, then one each second to 4.5, where 3 seconds
// remain, and from there every half second. A long frame that passes several ticks sounds only
// one.
void Cannon::Tick(const CannonWarningCanvas& dial) {
    // The ticks fall on whole seconds before the shot, so the last ones count down to it.
    if (_nextTick < 0.0f)
        _nextTick = std::fmod(dial.TimeFire, 1.0f);
    if (dial.TimeRun() < _nextTick)
        return;
    SoundUtils::CannonTick(dial.TimeFire > 0.0f ? dial.TimeRun() / dial.TimeFire : 1.0f);
    while (_nextTick <= dial.TimeRun()) _nextTick += dial.TimeFire - _nextTick > HurryTicks ? 1.0f : 0.5f;
}

void Cannon::TurnHead() {
    engine::Transform* head = Head.Get();
    const HellicopterController* helicopter = Target();
    if (!head || !helicopter)
        return;
    const Vector3 to = helicopter->transform()->position() - head->position();
    const float flat = std::sqrt(to.x * to.x + to.z * to.z);
    if (flat < 1e-3f && std::fabs(to.y) < 1e-3f)
        return;
    // Elevation above the horizon: 10 up and 10 across give 45 degrees, while a helicopter
    // straight overhead gives 90, held to MaxPitch.
    const float pitch = std::clamp(std::atan2(to.y, flat) * engine::Mathf::Rad2Deg, MinPitch, MaxPitch);
    // Straight above or below there is no heading to compute, so the head keeps its yaw.
    const float yaw = flat < 1e-3f ? head->eulerAngles().y : std::atan2(to.x, to.z) * engine::Mathf::Rad2Deg;
    // Left-handed, Y up: a positive rotation about x tips the barrel down.
    const engine::Quaternion wanted = engine::Quaternion::Euler(-pitch, yaw, 0);
    head->SetRotation(
        engine::Quaternion::RotateTowards(head->rotation(), wanted, TurnSpeed * engine::Time::deltaTime()));
}

void Cannon::Shoot() {
    // Never cleared, which makes this the cannon's only shot.
    _isShoot = true;
    SoundUtils::CannonShot();
    if (engine::ParticleSystem* flash = MuzzleFlash.Get()) {
        flash->gameObject()->SetActive(true);
        flash->Play(true);
    }
    if (engine::Transform* shell = Bullet.Get()) {
        shell->gameObject()->SetActive(true);
        // The shell flies in the world, not with the turning head.
        shell->SetParent(trans->parent(), true);
    }
    PlayerTimeHandle* time = PlayerTimeHandle::Existing();
    if (time) {
        // The scale is set before the lock, which then holds it.
        time->SlowMotion(ShotTimeScale);
        time->LockTimeScale(true);
    }
    _isShellFlying = true;
    StartRoutine("ShellRoutine", ShellRoutine());
}

engine::Routine Cannon::ShellRoutine() {
    // MaxFlight counts game time: 3 seconds at a scale of 0.35 last about 8.6 real seconds.
    for (float flown = 0.0f; flown < MaxFlight; flown += engine::Time::deltaTime()) {
        engine::Transform* shell = Bullet.Get();
        HellicopterController* helicopter = Target();
        if (!shell || !helicopter)
            break;
        const Vector3 to = helicopter->transform()->position() - shell->position();
        const float step = ShellSpeed * engine::Time::deltaTime();
        // A long frame can step further than BurstReach: 0.05 seconds at speed 60 is 3 units
        // against 2.5. Taking the larger keeps the shell from jumping past the helicopter.
        if (to.Magnitude() <= std::max(BurstReach, step)) {
            shell->SetPosition(helicopter->transform()->position() - to.Normalized() * BurstReach);
            helicopter->HelicopterExplosion();
            GameSession::Current().Blasted.Invoke(shell->position(), ShakeStrength);
            break;
        }
        shell->SetRotation(engine::Quaternion::LookRotation(to));
        shell->SetPosition(shell->position() + to.Normalized() * step);
        co_await engine::NextFrame{};
    }
    // Also reached when the flight times out or the helicopter is gone; the shell then bursts
    // where it is, without shaking the view.
    if (engine::Transform* shell = Bullet.Get()) {
        SoundUtils::ShellBurst();
        if (engine::ParticleSystem* burst = ShellBurst.Get()) {
            burst->transform()->SetPosition(shell->position());
            burst->gameObject()->SetActive(true);
            burst->Play(true);
        }
        shell->gameObject()->SetActive(false);
    }
    ReleaseTime();
}

void Cannon::ReleaseTime() {
    // The flag lets only the first call through, so a later OnDestroy leaves the time scale alone.
    if (!_isShellFlying)
        return;
    _isShellFlying = false;
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing()) {
        // Unlocked first, since the lock would hold the slow scale against the change back to 1.
        time->LockTimeScale(false);
        time->SlowMotion(1.0f);
    }
}

void Cannon::OnDestroy() {
    // A level that ends with the shell in flight must not leave time locked for the next one.
    ReleaseTime();
}
