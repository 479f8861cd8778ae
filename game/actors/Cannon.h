#pragma once
// A gun emplacement manned by a zombie. Its dial charges from the level's first frame; the frame it
// sees the dial full while the crew lives (and the level has not ended) it fires once, and never again. A
// cannon whose crew died first stays silent (the dial keeps charging, nothing follows) and its head stops
// turning.
//
// Every frame:
//   1. dial full, crew alive, not yet fired: fire (below);
//   2. while the crew lives, the head turns toward the helicopter, yaw and pitch, at most TurnSpeed
//      degrees per second of game time, its elevation held within [MinPitch, MaxPitch].
//
// The shot: the muzzle flashes, and the shell leaves the barrel and homes on the helicopter at
// ShellSpeed (game time). Time slows to ShotTimeScale and the time-scale lock holds it there (a kill
// meanwhile does not speed it up) while the shell is in flight, so the player sees it come. When the
// shell bursts beside the helicopter (or after MaxFlight seconds, or if the helicopter is gone) the
// helicopter flashes, the view shakes, the lock is released and time eases back to normal. The shell costs
// no health: it throws the player's aim off at the worst moment.
//
// While it charges with its crew alive the dial ticks, once a second and twice a second in the last
// three, each tick a little louder; the shot booms and the shell bursts with a crack.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "game/foundation/MonoBase.h"

class CannonWarningCanvas;
class EnemyController;

class Cannon : public MonoBase {
public:
    engine::Ref<EnemyController> EnemyControlCannon;
    engine::Ref<CannonWarningCanvas> CannonWarning;
    engine::Ref<engine::Transform> Head;
    engine::Ref<engine::ParticleSystem> MuzzleFlash;
    // Inactive until the shot; it leaves the head and flies at the helicopter.
    engine::Ref<engine::Transform> Bullet;
    // The burst of the shell, played where it ends.
    engine::Ref<engine::ParticleSystem> ShellBurst;

    float TurnSpeed = 45.0f;
    float MinPitch = -5.0f;
    float MaxPitch = 75.0f;
    float ShellSpeed = 60.0f;
    float MaxFlight = 3.0f;
    float ShotTimeScale = 0.35f;
    // How hard the burst shakes the view (1 a grenade's blast at the same distance).
    float ShakeStrength = 1.6f;

    bool IsShoot() const { return _isShoot; }
    bool IsShellFlying() const { return _isShellFlying; }
    // Still to fire: its crew lives, its dial fills and it has not fired.
    bool IsCharging() const;

    void Update() override;
    void OnDestroy() override;

private:
    void Tick(const CannonWarningCanvas& dial);
    void Shoot();
    void TurnHead();
    engine::Routine ShellRoutine();
    void ReleaseTime();

    bool _isShoot = false;
    bool _isShellFlying = false;
    float _nextTick = -1.0f;  // the dial's time run of the next tick; below 0 until the first frame
};
