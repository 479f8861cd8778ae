#pragma once
// One gun mounted on the boss. Once the boss attacks, its dial (BossWarningCanvas) charges; each
// time the dial is full the gun sends its bullet at the player, and the bullet that arrives costs
// the helicopter the gun's Damage. The gun is shot off before the body can be hurt: destroyed, it
// shows its explosion and drops under physics, and a bullet already flying still arrives.
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "game/foundation/Hurtable.h"
#include "game/foundation/MonoBase.h"

class BossController;
class BossHealthCanvas;
class BossWarningCanvas;

class BossGun : public MonoBase, public Hurtable {
public:
    static constexpr float BulletFlightTime = 0.6f;

    int Health = 0;
    // Helicopter health removed by each bullet.
    int Damage = 0;
    float TimeFire = 0;
    float TimeNextShoot = 0;
    engine::Ref<engine::Transform> GunTip;
    engine::Ref<engine::GameObject> Explosion;
    engine::Ref<::BossController> BossController;
    engine::Ref<BossHealthCanvas> BossHealth;
    engine::Ref<BossWarningCanvas> BossWarning;
    engine::Ref<engine::Transform> Bullet;

    bool IsDeath() const override { return _isDeath; }
    bool IsShooting() const { return _isShooting; }
    int CurrentHealth() const { return _currentHealth; }

    void Start() override;
    void Update() override;

    // A hit of the player's bullet or blast; ignored before the attack and once destroyed.
    virtual void Hurt(int damage, engine::Vector3 point);
    // Shots come to Hurt; blasts (grenades, gas) leave the boss alone.
    void HurtByShot(int damage, engine::Vector3 point, GameEnum::HurtType, GameEnum::ShootKillType) override {
        Hurt(damage, point);
    }
    void HurtByBlast(int, engine::Vector3, GameEnum::HurtType, engine::Vector3) override {}
    engine::Vector3 BlastPoint() const override { return transform()->position(); }
    // The dial's pause after a shot is over.
    void ClearShooting() { _isShooting = false; }

protected:
    bool _isDeath = false;

private:
    void Fire();

    engine::Ref<engine::Rigidbody> _rigid;
    int _currentHealth = 0;
    bool _isShooting = false;
};
