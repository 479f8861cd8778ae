/*
 * Moves the helicopter through the level and ends its flight. SetConfigByPath or
 * SetConfigByTransform chooses the way of flying, and SetFinish has to come before FinishFlying
 * for the helicopter to fly away. _currentSpeed holds the level's speed, while a path flight
 * actually moves at the follower's own speed, so that can be changed and later restored. Death
 * sets _isDeath, which stops straight flight and the road callbacks. Both the crash and the
 * player's death end by invoking LevelLost.
 */
#include "game/helicopter/HellicopterController.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Tags.h"
#include "game/helicopter/HelicopterRules.h"
#include "game/player/CameraRigManager.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"
#include "game/sound/SoundUtils.h"

using GameEnum::HelicopterFinishDirection;

namespace {

void Lose() {
    GameSession::Current().LevelLost.Invoke();
}

}  // namespace

void HellicopterController::Start() {
    _rigid = GetComponent<engine::Rigidbody>();
}

// Drives straight flight only; on a path the follower does the moving. Scaling by the frame's time
// keeps the pace independent of the frame rate: speed 10 over 0.02 s moves 0.2 units.
void HellicopterController::Update() {
    if (_isDeath || _currentSpeed <= 0.0f || !_fliesStraight)
        return;
    trans->Translate(engine::Vector3::left() * (_currentSpeed * engine::Time::deltaTime()),
                     engine::Space::Self);
}

void HellicopterController::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag(Tags::RoadSpawnTrigger) || _isDeath || !_fliesStraight)
        return;
    RoadSpawnCallback.Invoke();
}

void HellicopterController::SetConfigByPath(engine::SplinePath* path, float speed, engine::Vector3 rotation,
                                            bool isMotionRotation) {
    if (engine::SplineFollower* follower = Follow.Get()) {
        follower->SetPath(path);
        follower->FollowSpeed = speed;
    }
    trans->SetRotation(engine::Quaternion::Euler(rotation));
    // When isMotionRotation is false, the follower's rotation setting is left as it was, not
    // switched off.
    if (isMotionRotation && Follow)
        Follow->SetApplyRotation(true, true, true);
    // Remembered even without a follower, since ContinueFlying and SetSpeed go back to this value.
    _currentSpeed = speed;
}

void HellicopterController::SetConfigByTransform(float speed, engine::Vector3 rotation) {
    if (engine::SplineFollower* follower = Follow.Get()) {
        // Removal waits for the end of the frame; the follower must not move the helicopter meanwhile.
        follower->Follow = false;
        follower->SetEnabled(false);
        engine::Destroy(follower);
    }
    // From here on Update moves the helicopter and OnTriggerEnter reports road triggers.
    _fliesStraight = true;
    _currentSpeed = speed;
    trans->SetRotation(engine::Quaternion::Euler(rotation));
    trans->SetPosition(HelicopterRules::DirectFlightStart);
}

void HellicopterController::ContinueFlying() {
    if (Follow)
        Follow->FollowSpeed = _currentSpeed;
}

// Changes the follower but not _currentSpeed. With a level speed of 8, SetSpeed(3) flies at 3 and
// a later SetSpeed(0) returns to 8. This differs from HelicopterTrigger, where 0 holds the
// helicopter in place.
void HellicopterController::SetSpeed(float speed) {
    if (Follow)
        Follow->FollowSpeed = speed > 0.0f ? speed : _currentSpeed;
}

// Needs PlayerRig or, failing that, Player to tip over. The death cue and the loss hang on the end
// of the tween, so they come once the fall is complete. _isDeath stays false, because the
// helicopter itself has not crashed.
void HellicopterController::PlayerDeath() {
    engine::GameObject* rig = PlayerRig ? PlayerRig.Get() : Player.Get();
    if (!rig)
        return;
    // In the cabin's frame, so the fall looks the same wherever the path has turned the helicopter.
    engine::Tweens::LocalRotate(rig->transform(), HelicopterRules::PlayerDeathEuler,
                                HelicopterRules::PlayerDeathDuration)
        .SetEase(engine::Ease::Linear)
        .OnComplete([] {
            SoundUtils::PlayerDeath();
            Lose();
        });
}

// Plays the single Explosion effect and leaves the flight state alone, unlike Death with its own
// list.
void HellicopterController::HelicopterExplosion() {
    engine::ParticleSystem* effect = Explosion.Get();
    if (!effect)
        return;
    effect->gameObject()->SetActive(true);
    effect->Play(true);
}

void HellicopterController::Death() {
    if (_isDeath)
        return;
    // Set before anything else happens, so a second call returns early and cannot start the
    // explosions and the loss again.
    _isDeath = true;
    if (Player)
        Player->SetActive(false);
    if (CameraRigManager* rig = CameraRigManager::Existing())
        rig->ShowCameraHelicopterDeath();
    // The explosions run side by side, each with its own delay: three entries go off at 0, 0.5 and
    // 1 second.
    for (size_t i = 0; i < ExplosionDeathList.size(); ++i) {
        StartRoutine(
            ShowExplosionRoutine(ExplosionDeathList[i], HelicopterRules::CrashExplosionInterval * i));
    }
    // A kinematic body ignores forces, so this has to be turned off for gravity to pull the wreck
    // down.
    if (_rigid)
        _rigid->SetKinematic(false);
    // The trigger that met the road turns into the hull, so the wreck lands on the street instead of
    // sinking through it.
    if (auto* hull = GetComponent<engine::BoxCollider>()) {
        // The search also returns the hull itself, which is skipped. The pairs are ignored before
        // the hull turns solid, as it would otherwise push against the colliders it encloses.
        for (engine::Collider* aboard : GetComponentsInChildren<engine::Collider>(true))
            if (aboard != hull)
                engine::Physics::IgnoreCollision(hull, aboard);
        hull->SetTrigger(false);
    }
    if (PlayerTimeHandle* time = PlayerTimeHandle::Existing())
        time->SlowMotionAndReset(HelicopterRules::CrashTimeScale, HelicopterRules::CrashSlowMotionReset);
    StartRoutine(LoseRoutine());
}

// The reference is taken by value so that the routine holds its own copy across the wait,
// independent of the caller's loop.
engine::Routine HellicopterController::ShowExplosionRoutine(engine::Ref<engine::GameObject> explosion,
                                                            float delay) {
    // A wait never ends in the frame it began, and the first explosion belongs to the crash's frame.
    if (delay > 0.0f)
        co_await engine::WaitForSeconds{delay};
    if (explosion)
        explosion->SetActive(true);
}

engine::Routine HellicopterController::LoseRoutine() {
    co_await engine::WaitForSeconds{HelicopterRules::CrashLoseDelay};
    Lose();
}

void HellicopterController::FinishFlying() {
    if (KissPanel)
        KissPanel->SetActive(true);
    if (Player)
        Player->SetActive(false);
    // The follower is stopped before the tween starts, so the two do not both set the position.
    if (Follow)
        Follow->SetEnabled(false);

    // Without a call to SetFinish, the panel, the player and the follower are still dealt with,
    // but there is no flight away.
    if (!_finish)
        return;
    // Only the axis of the direction is tweened; the other two stay free.
    const engine::Vector3 to = trans->position() + HelicopterRules::FinishOffset(_finish->Direction);
    // From x = 20, direction XA gives a target of -80, reached after 60 seconds.
    switch (_finish->Direction) {
        case HelicopterFinishDirection::X:
        case HelicopterFinishDirection::XA:
            engine::Tweens::MoveX(trans, to.x, HelicopterRules::FinishDuration);
            break;
        case HelicopterFinishDirection::Y:
        case HelicopterFinishDirection::YA:
            engine::Tweens::MoveY(trans, to.y, HelicopterRules::FinishDuration);
            break;
        case HelicopterFinishDirection::Z:
        case HelicopterFinishDirection::ZA:
            engine::Tweens::MoveZ(trans, to.z, HelicopterRules::FinishDuration);
            break;
    }
    // Without a seated figure the helicopter also keeps its present heading and camera.
    if (!_finish->SeatHostage)
        return;

    const int id = _finish->HostageId;
    // The sign is tested before the cast, since -1 as size_t would be a huge number. An id without
    // a figure seats nobody, but the turn and the outside camera still follow.
    if (id >= 0 && static_cast<size_t>(id) < HostageList.size() && HostageList[id])
        HostageList[id]->SetActive(true);
    // The target was worked out in world space, so turning the helicopter now does not bend its
    // course.
    trans->SetRotation(engine::Quaternion::Euler(_finish->Rotation));
    if (CameraRigManager* rig = CameraRigManager::Existing())
        rig->ShowCameraHelicopter(TargetPoint.Get(), trans);
}
