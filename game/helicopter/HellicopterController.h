#pragma once
// The helicopter that carries the player's rig through the level. It flies the level's path on a
// spline follower (path triggers change the speed, 0 holds it), or on the boss level straight along
// its own left axis. It leaves flight one of three ways, none reversible within the level:
//   the finishing flight  follower off, tweened 100 units away over 60 s, outside camera, hostage seated
//   the crash (Death)     IsDeath, explosions every 0.5 s, falls under gravity, loss 2 s later
//   the player's death    the view tips over in 0.5 s, then the death cue and the loss
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/spline/SplineFollower.h"
#include "engine/spline/SplinePath.h"
#include "game/foundation/GameEnum.h"
#include "game/foundation/MonoBase.h"

class HellicopterController : public MonoBase {
public:
    // How the finishing flight leaves, handed over by the level as it starts.
    struct Finish {
        GameEnum::HelicopterFinishDirection Direction = GameEnum::HelicopterFinishDirection::X;
        engine::Vector3 Rotation;  // the heading of the flight away
        // Off on the boss level: the helicopter only flies off, without a seated figure or the
        // outside camera.
        bool SeatHostage = true;
        int HostageId = -1;  // the figure of HostageList to seat; -1 for none
    };

    engine::Ref<engine::GameObject> Player;
    // The rig itself, which carries the world camera: it is what tips over at the player's death, so
    // the fall is seen from inside (the arms in Player have already gone with the dead player's gun).
    engine::Ref<engine::GameObject> PlayerRig;
    engine::Ref<engine::SplineFollower> Follow;
    engine::Ref<engine::GameObject> KissPanel;
    engine::Ref<engine::Transform> TargetPoint;
    // Hit points in the boss fight; the boss mode reads and spends them.
    int Health = 0;
    engine::Ref<engine::ParticleSystem> Explosion;
    std::vector<engine::Ref<engine::GameObject>> ExplosionDeathList;
    // One seated figure per hostage id.
    std::vector<engine::Ref<engine::GameObject>> HostageList;
    // In straight flight the helicopter met a "RoadSpawnTrigger": the boss level moves its road on.
    engine::Event<> RoadSpawnCallback;

    bool IsDeath() const { return _isDeath; }
    float CurrentSpeed() const { return _currentSpeed; }

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;

    void SetConfigByPath(engine::SplinePath* path, float speed, engine::Vector3 rotation,
                         bool isMotionRotation);
    // Straight flight along the helicopter's own left axis, off the spline.
    void SetConfigByTransform(float speed, engine::Vector3 rotation);
    void SetFinish(const Finish& finish) { _finish = finish; }
    void ContinueFlying();
    // 0 or less restores the level's speed instead of stopping.
    void SetSpeed(float speed);

    void PlayerDeath();
    void HelicopterExplosion();
    void Death();
    void FinishFlying();

private:
    engine::Routine ShowExplosionRoutine(engine::Ref<engine::GameObject> explosion, float delay);
    engine::Routine LoseRoutine();

    float _currentSpeed = 0;
    engine::Ref<engine::Rigidbody> _rigid;
    bool _isDeath = false;
    bool _fliesStraight = false;
    std::optional<Finish> _finish;
};
