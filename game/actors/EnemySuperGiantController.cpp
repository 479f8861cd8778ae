/*
 * Drives the super giant: it walks from car to car, wrecks buildings it touches, staggers when hit
 * and dies in slow motion. Start configures it, and a delayed routine sets _isMove, which opens
 * Update. Update steers by _currentTarget, the car being tracked, and _posMove, the stored point
 * it walks to. Hurt either restarts the stagger routine or ends every routine and starts the death
 * one, so the order of stopping and starting routines matters there.
 */
#include "game/actors/EnemySuperGiantController.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "game/actors/EnemyHealthCanvas.h"
#include "game/actors/FloatText.h"
#include "game/actors/LevelGiant.h"
#include "game/flow/CityNavigation.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/Tags.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using engine::Vector3;

namespace {
constexpr const char* StartRoutineName = "StartMoveRoutine";
constexpr const char* StaggerRoutineName = "StaggerRoutine";
constexpr const char* DeathRoutineName = "DeathRoutine";
constexpr float WanderRadius = 50.0f;
constexpr float BuildingExplosionScale = 8.0f;
constexpr float BloodScale = 15.0f;

// Returns null when there is no giant level, which callers handle in the same way as having no car
// to go to.
engine::Transform* PickCar() {
    LevelGiant* level = LevelGiant::Existing();
    return level ? level->GetCar() : nullptr;
}
}  // namespace

void EnemySuperGiantController::Start() {
    _anim = GetComponent<engine::Animator>();
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(1.0f);
    Config();
}

void EnemySuperGiantController::Config() {
    _currentTarget = PickCar();
    // The position is copied, so a car that moves later is not followed.
    if (engine::Transform* car = _currentTarget.Get())
        _posMove = car->position();
    _currentHealth = Health;
    SetSpeed(Speed);
    StartRoutine(StartRoutineName, StartMoveRoutine());
}

// The giant stands for 2 s after Config; until _isMove is set, Update returns at once.
engine::Routine EnemySuperGiantController::StartMoveRoutine() {
    co_await engine::WaitForSeconds{2.0f};
    _isMove = true;
    if (_anim)
        _anim->SetBool("IsRun", true);
}

// Gives a place to walk to without touching _currentTarget, so the tracked car stays the same even
// when the point belongs to another.
Vector3 EnemySuperGiantController::NextPosition() const {
    if (engine::Transform* car = PickCar())
        return car->position();
    return RandomNavMeshLocation(WanderRadius);
}

void EnemySuperGiantController::Update() {
    if (_isDeath || !_isMove || !agent)
        return;
    engine::Transform* tracked = _currentTarget.Get();
    // A CarGiant that is hit is deactivated, not destroyed, so its reference can stay valid. The
    // active check is what notices the loss and leads to a new pick.
    if (tracked && tracked->gameObject()->activeInHierarchy()) {
        agent->SetDestination(_posMove);
    } else {
        _currentTarget = PickCar();
        if (engine::Transform* car = _currentTarget.Get()) {
            // The agent is not told yet; the branch above passes the point on in the next frame,
            // if the new car is active.
            _posMove = car->position();
        } else {
            _posMove = RandomNavMeshLocation(WanderRadius);
            agent->SetDestination(_posMove);
        }
    }
    // On arrival just the stored point changes; the agent receives it in a later Update.
    if (agent->remainingDistance() < 0.1f)
        _posMove = NextPosition();
}

Vector3 EnemySuperGiantController::RandomNavMeshLocation(float radius) const {
    // The random point lies up to radius away and the sampling may shift it by up to radius again,
    // so with 50 the result can be as far as 100 units off. If no mesh is in reach, the world
    // origin is returned.
    const Vector3 around = transform()->position() + engine::Random::insideUnitSphere() * radius;
    engine::NavMeshHit hit;
    if (engine::NavMesh::SamplePosition(around, hit, radius, 1))
        return hit.position;
    return Vector3::zero();
}

void EnemySuperGiantController::OnTriggerEnter(engine::Collider* other) {
    engine::GameObject* building = other->gameObject();
    if (!building->CompareTag(Tags::Building))
        return;
    const Vector3 at = building->transform()->position();
    if (engine::Transform* fx =
            PoolUtils::Spawn(PoolConstants::FX_Building_Explosion, at, engine::Quaternion::identity()))
        fx->SetLocalScale(Vector3::one() * BuildingExplosionScale);
    SoundUtils::ExplosionBig();
    CityNavigation::Demolish(*building);
}

// Goes through the steps of TakeHit itself, because it needs the spawned blood's transform to
// enlarge it, plays a different sound and has a stagger between hit and death.
void EnemySuperGiantController::Hurt(int damage, Vector3 point, GameEnum::HurtType hurtType, Vector3,
                                     GameEnum::ShootKillType killType) {
    if (_isDeath)
        return;
    if (engine::Transform* blood =
            PoolUtils::Spawn(GameSession::Current().BloodEffect(), point, engine::Quaternion::identity()))
        blood->SetLocalScale(Vector3::one() * BloodScale);
    _currentHealth -= damage;
    if (EnemyHealth)
        EnemyHealth->UpdateHealth(static_cast<float>(_currentHealth) / static_cast<float>(Health));
    SoundUtils::DeathGiant();
    if (_currentHealth > 0) {
        // The agent stops but the animator keeps running, since the stagger has to play its fall.
        Stop(true, false);
        // A new hit starts the stagger over. It lasts 3 s in all, so hits at 0 and 1.5 s keep the
        // giant in place until 4.5 s.
        StopRoutine(StaggerRoutineName);
        StartRoutine(StaggerRoutineName, StaggerRoutine());
        return;
    }

    // Must come before the death routine starts, or it would stop that too. A stagger left running
    // would call Stop(false, false) and switch the dead giant's agent back on.
    StopAllRoutines();
    _isDeath = true;
    if (FloatText* text =
            PoolUtils::Spawn<FloatText>(PoolConstants::FloatText, point, engine::Quaternion::identity())) {
        if (killType == GameEnum::ShootKillType::HeadShot)
            text->Show(point, "HEADSHOT", GameEnum::FloatTextType::HeadShot, 0.6f, 0.5f);
        else
            text->Show(point, "DEFEAT", GameEnum::FloatTextType::KillEnemy, 0.6f, 0.5f);
    }
    if (_anim)
        _anim->SetTrigger("Death");
    DeActiveComponent();
    StartRoutine(DeathRoutineName, DeathRoutine());
    PlayerTimeHandle::Instance()->SlowMotion(0.2f);
    // Undoes the showing of the bar by UpdateHealth above.
    if (EnemyHealth)
        EnemyHealth->Hide();
    // The level pays per super giant instead of counting it as a kill.
    EnemyDeath death{this, point, hurtType, killType};
    death.CountsKill = false;
    death.IsGiant = true;
    GameSession::Current().EnemyDied.Invoke(death);
}

engine::Routine EnemySuperGiantController::StaggerRoutine() {
    if (_anim)
        _anim->SetBool("IsFall", true);
    co_await engine::WaitForSeconds{2.0f};
    if (_anim)
        _anim->SetBool("IsFall", false);
    // Leaves a second between clearing IsFall and moving again, so the agent is off for the whole
    // stagger.
    co_await engine::WaitForSeconds{1.0f};
    Stop(false, false);
    if (_anim)
        _anim->SetBool("IsRun", true);
}

engine::Routine EnemySuperGiantController::DeathRoutine() {
    co_await engine::WaitForSeconds{0.8f};
    // Without this, time would stay at the 0.2 asked for in Hurt, as nothing else in this class
    // raises it. The wait before it is in game time and so feels longer to the player.
    PlayerTimeHandle::Instance()->SlowMotion(1.0f);
    co_await engine::WaitForSeconds{2.0f};
    engine::Destroy(gameObject());
}
