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
#include "game/actors/BossPart.h"

class BossController;
class BossWarningCanvas;

class BossGun : public BossPart {
public:
    static constexpr float BulletFlightTime = 0.6f;

    // Helicopter health removed by each bullet.
    int Damage = 0;
    float TimeFire = 0;
    float TimeNextShoot = 0;
    engine::Ref<engine::Transform> GunTip;
    engine::Ref<engine::GameObject> Explosion;
    engine::Ref<::BossController> BossController;
    engine::Ref<BossWarningCanvas> BossWarning;
    engine::Ref<engine::Transform> Bullet;

    bool IsShooting() const { return _isShooting; }

    void Start() override;
    void Update() override;

    // Ignored before the attack and once destroyed.
    void Hurt(int damage, engine::Vector3 point) override;
    // The dial's pause after a shot is over.
    void ClearShooting() { _isShooting = false; }

private:
    void Fire();

    engine::Ref<engine::Rigidbody> _rigid;
    bool _isShooting = false;
};
