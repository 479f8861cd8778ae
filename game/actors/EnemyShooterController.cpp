/*
 * Runs an armed enemy from aiming to either its shot or its death. Update polls the dial: an
 * active dial turns the body to the helicopter, a full one calls Shoot, which kills the player,
 * stages the shot and launches the bullet as a tween. The tween's end hands over to the
 * helicopter. Hurt is the other way out, and once it has set _isDeath, Update does nothing more.
 */
#include "game/actors/EnemyShooterController.h"

#include "engine/anim/Animator.h"
#include "engine/anim/Ragdoll.h"
#include "engine/core/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/tween/Tweens.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/EnemyShootingProgressCanvas.h"
#include "game/actors/LevelAce.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/CameraRigManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"

using engine::Vector3;

namespace {

constexpr float ShotTimeScale = 0.1f;
constexpr float BulletCameraTime = 0.5f;
// Delay and flight add up, so the bullet lands 1.3 s after launch, 0.8 s after the bullet camera's
// time has run out.
constexpr float BulletDelay = 0.3f;
constexpr float BulletFlight = 1.0f;
constexpr float KillTimeScale = 0.4f;
constexpr float KillTimeReset = 0.6f;

}  // namespace

void EnemyShooterController::Start() {
    _anim = GetComponentInChildren<engine::Animator>();
    _currentHealth = Health;
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
}

void EnemyShooterController::ActiveShoot() {
    if (EnemyShootingProgressCanvas* dial = EnemyWarning.Get())
        dial->SetActiveShoot(true);
}

void EnemyShooterController::Config() {
    if (agent)
        SetSpeed(agent->speed() + engine::Random::Range(-0.5f, 1.0f));
}

void EnemyShooterController::Update() {
    const Character* player = GameSession::Current().Player.Get();
    // A session without a player does not stop the shooter here; Shoot then finds no target for
    // the bullet.
    if (_isDeath || (player && player->IsDeath()))
        return;
    const EnemyShootingProgressCanvas* dial = EnemyWarning.Get();
    if (!dial)
        return;
    if (dial->IsCanShoot())
        Shoot();
    if (dial->IsActiveShoot())
        FaceHelicopter();
}

// Has two parts with a guard each: _isShoot lets the staging run once, _isBulletFlying the launch.
// Both normally pass in the same call, because the player's death makes Update return early from
// the next frame on.
void EnemyShooterController::Shoot() {
    if (!_isShoot) {
        _isShoot = true;
        if (Character* player = GameSession::Current().Player.Get())
            player->Death();
        if (_anim)
            _anim->SetTrigger("Shoot");
        if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
            time->SlowMotion(ShotTimeScale);
        // Must come before the launch below, which gives up on a bullet that is not active.
        if (Bullet)
            Bullet->gameObject()->SetActive(true);
        if (MuzzleFlash) {
            MuzzleFlash->gameObject()->SetActive(true);
            MuzzleFlash->Play(true);
        }
        if (LevelAce* level = LevelAce::Existing())
            level->Lose();
        if (CameraRigManager* rig = CameraRigManager::Existing())
            rig->ShowCameraBullet(Bullet.Get(), BulletCameraTime);
    }
    engine::Transform* bullet = Bullet.Get();
    if (!bullet || !bullet->gameObject()->activeSelf() || _isBulletFlying)
        return;
    const Character* player = GameSession::Current().Player.Get();
    const engine::Transform* target = player ? player->TargetPoint.Get() : nullptr;
    if (!target)
        return;
    _isBulletFlying = true;
    // The target's position is read once at launch, so the bullet flies straight to that point and
    // does not follow a moving player.
    bullet->LookAt(target->position());
    // The callback runs long after this call returns, so it holds a Ref it can test instead of a
    // raw pointer to a bullet that may be gone.
    engine::Ref<engine::Transform> flying(bullet);
    engine::Tweens::Move(bullet, target->position(), BulletFlight).SetDelay(BulletDelay).OnComplete([flying] {
        if (engine::Transform* b = flying.Get())
            b->gameObject()->SetActive(false);
        if (HellicopterController* helicopter = GameSession::Current().Helicopter.Get())
            helicopter->PlayerDeath();
    });
}

void EnemyShooterController::FaceHelicopter() {
    const HellicopterController* helicopter = GameSession::Current().Helicopter.Get();
    if (!helicopter)
        return;
    trans->LookAt(helicopter->transform()->position());
    // LookAt also tilts the body up toward the helicopter. Keeping the yaw alone leaves it
    // upright: (330, 90, 0) becomes (0, 90, 0).
    const Vector3 euler = trans->eulerAngles();
    trans->SetEulerAngles({0.0f, euler.y, 0.0f});
}

void EnemyShooterController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3 direction,
                                  GameEnum::ShootKillType killType) {
    if (_isDeath || !TakeHit(damage, point, EnemyHealth.Get()))
        return;
    ShowKillText(point, killType);
    // Unlike a zombie's, the collider and the agent stay: later hits end at IsDeath.
    FallAsRagdoll(NormalCharacter.Get(), RagdollCharacter.Get(), hurtType, direction);
    // The shooter's own listeners hear of the death before the session's do; _isDeath is already
    // true for both.
    DeathCallback.Invoke();
    GameSession::Current().EnemyDied.Invoke({this, point, hurtType, killType});
    // After the event, whose time listener eases a zombie's shot kill back to normal speed: an armed
    // enemy's death slows time for every kind of kill.
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotionAndReset(KillTimeScale, KillTimeReset);
}
