/*
 * Each frame looks for colliders in Mask around the top of the canvas's hierarchy, and while some
 * are found and the level's girl is alive it shows the icon and requests slow motion. OnEnable
 * resets the icon and takes the camera that LateUpdate turns toward.
 */
#include "game/actors/EnemyWarningCanvas.h"

#include "engine/physics/Physics.h"
#include "game/actors/FaceCamera.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/player/Character.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/session/GameSession.h"

void EnemyWarningCanvas::OnEnable() {
    // Emptied first so that the call below reaches the icon: an empty optional differs from both
    // true and false.
    _iconShown.reset();
    ShowIcon(false);
    FaceCamera::Attend(*this, _cam);
}

void EnemyWarningCanvas::Update() {
    // The top of its hierarchy moves only when some object changes parent.
    if (_rootParentChanges != engine::Transform::parentChangeCount() || !_root) {
        _root = transform()->root();
        _rootParentChanges = engine::Transform::parentChangeCount();
    }
    const engine::Vector3 centre = _root->position();
    const int found = engine::Physics::OverlapSphereNonAlloc(centre, DangerRadius, _hits, Mask);
    LevelManager* level = LevelManager::Existing();
    GirBase* girl = level ? level->Girl() : nullptr;
    if (found > 0 && girl && !girl->IsDeath()) {
        ShowIcon(true);
        const Character* player = GameSession::Current().Player;
        // Requested again on every frame of danger, not just the first; without a player or weapon
        // the icon still shows.
        if (const WeaponConfig* weapon = player ? player->WeaponConfig() : nullptr)
            PlayerTimeHandle::Instance()->SlowMotion(weapon->TimeScaleWarning);
    } else {
        ShowIcon(false);
    }
}

void EnemyWarningCanvas::LateUpdate() {
    FaceCamera::Face(transform(), _cam.Get());
}

// Only this canvas shows or hides its icon, so it is told only when that changes.
void EnemyWarningCanvas::ShowIcon(bool show) {
    // Without an Icon nothing is remembered, so one assigned later is told at the next call.
    if (_iconShown != show && Icon) {
        Icon->SetActive(show);
        _iconShown = show;
    }
    _isDanger = show;
}
