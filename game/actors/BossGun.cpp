/*
 * Fires the gun's bullet when its dial is full and takes the hits that destroy the gun. Update
 * starts a shot and sets the shooting flag, which stays up until the dial ends its pause through
 * ClearShooting, so one full dial gives one shot. The bullet is a tween in the helicopter's frame,
 * and its arrival is reported through the boss's HelicopterHitCallback.
 */
#include "game/actors/BossGun.h"

#include "engine/tween/Tweens.h"
#include "game/actors/BossController.h"
#include "game/actors/BossWarningCanvas.h"
#include "game/player/Character.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

void BossGun::Start() {
    _rigid = GetComponent<engine::Rigidbody>();
    FillHealth();
}

void BossGun::Update() {
    if (_isDeath || _isShooting || !BossWarning || !BossWarning->IsCanShoot())
        return;
    Fire();
}

void BossGun::Fire() {
    // Set before the checks below, so a gun without a bullet or target also waits for the next
    // charge instead of retrying each frame.
    _isShooting = true;
    engine::Transform* bullet = Bullet.Get();
    const Character* player = GameSession::Current().Player.Get();
    const engine::Transform* target = player ? player->TargetPoint.Get() : nullptr;
    if (!bullet || !target)
        return;
    // The bullet flies in the frame the boss moves in (the helicopter's), so it meets the cabin
    // however fast the helicopter flies; it carries its damage and its boss with it.
    const engine::Transform* boss = BossController ? BossController->transform() : transform()->root();
    // Without a parent the frame is empty and the points stay in world space.
    engine::Ref<engine::Transform> frame(boss->parent());
    auto toFrame = [&frame](const engine::Vector3& world) {
        return frame ? frame->InverseTransformPoint(world) : world;
    };
    const engine::Vector3 from = toFrame(GunTip ? GunTip->position() : transform()->position());
    // The aim is fixed at firing, but in the frame: a helicopter flying 20 units a second moves 12
    // in the 0.6 second flight, and the end point moves with it.
    const engine::Vector3 to = toFrame(target->position());
    bullet->gameObject()->SetActive(true);
    bullet->SetPosition(GunTip ? GunTip->position() : transform()->position());

    engine::Ref<engine::Transform> flying(bullet);
    engine::Ref<::BossController> owner = BossController;
    const int damage = Damage;
    // Each step turns the local point back into world space with the frame's current pose.
    auto place = [flying, frame](engine::Vector3 local) {
        if (engine::Transform* b = flying.Get())
            b->SetPosition(frame ? frame->TransformPoint(local) : local);
    };
    engine::Tweens::To([from] { return from; }, place, to, BulletFlightTime, bullet)
        .OnComplete([flying, owner, damage] {
            if (engine::Transform* b = flying.Get())
                b->gameObject()->SetActive(false);
            // The hit is reported even if the gun has been destroyed meanwhile; only a missing
            // boss drops it.
            if (::BossController* boss = owner.Get())
                boss->HelicopterHitCallback.Invoke(damage);
        });
}

void BossGun::Hurt(int damage, engine::Vector3 point) {
    // TakeHit is tested last, so a refused hit costs no health and shows no spark.
    if (_isDeath || !BossController || !BossController->IsStartAttack() || !TakeHit(damage, point))
        return;
    if (BossWarning)
        BossWarning->gameObject()->SetActive(false);
    if (Explosion)
        Explosion->SetActive(true);
    if (_rigid)
        _rigid->SetKinematic(false);
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotionAndReset(0.2f, 0.6f);
    SoundUtils::ExplosionBig();
}
