#pragma once
// An armed enemy of an ace level, one of the group holding a girl. It stands idle until the girl's
// stage is reached and it is told to aim (ActiveShoot); then it turns to the helicopter while its
// dial fills. Killed first, it falls as a ragdoll like a zombie, counts one kill and tells its girl.
// If its dial fills first it fires once, and the shot is the player's death:
//
//   the frame it sees the full dial (and only if it and the player are alive):
//     the player dies at once; trigger "Shoot"; time eases toward 0.1; the bullet shows; the muzzle
//     flashes; the ace level is lost; the bullet camera follows the bullet for 0.5 s of game time;
//     the bullet flies to the player's TargetPoint (0.3 s delay, 1 s flight, scaled time), then
//     hides and the helicopter plays the player's fall and the loss.
//   a dead player stops every shooter on the next frame, so a second full dial causes nothing.
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/actors/EnemyBase.h"

namespace engine {
class Animator;
class Ragdoll;
}  // namespace engine
class EnemyHealthCanvas;
class EnemyShootingProgressCanvas;

class EnemyShooterController : public EnemyBase {
public:
    engine::Ref<EnemyShootingProgressCanvas> EnemyWarning;
    engine::Ref<EnemyHealthCanvas> EnemyHealth;
    // Shortest aiming time, seconds of game time; the dial draws its own in [TimeShoot, TimeShoot + 3].
    float TimeShoot = 2.0f;
    engine::Ref<engine::ParticleSystem> MuzzleFlash;
    // Inactive until the shot.
    engine::Ref<engine::Transform> Bullet;
    engine::Ref<engine::GameObject> NormalCharacter;
    engine::Ref<engine::Ragdoll> RagdollCharacter;
    // Once, when the shooter dies.
    engine::Event<> DeathCallback;

    void Start() override;
    void Update() override;

    void Hurt(int damage, engine::Vector3 point, GameEnum::HurtType hurtType, engine::Vector3 direction,
              GameEnum::ShootKillType killType) override;

    // Starts the dial.
    void ActiveShoot();
    // Adds a uniform draw in [-0.5, 1.0] to the agent's speed (shooters stand where the level puts
    // them, so nothing calls it in play).
    void Config();

    bool IsShoot() const { return _isShoot; }

private:
    void Shoot();
    void FaceHelicopter();

    engine::Ref<engine::Animator> _anim;
    bool _isShoot = false;
    bool _isBulletFlying = false;
};
