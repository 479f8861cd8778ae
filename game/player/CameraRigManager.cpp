/*
 * Switches outside cameras on and off by activating their objects, with the panel's active state
 * as the shared sign that one is in use. The Show methods raise the panel and aim a camera; Hide
 * lowers both. The bullet view alone respects a raised panel and ends itself through a timed
 * routine.
 */
#include "game/player/CameraRigManager.h"

#include "game/player/PlayerTimeHandle.h"

namespace {
void ShowCamera(engine::Component* c, bool active) {
    if (c != nullptr)
        c->gameObject()->SetActive(active);
}
void ShowPanel(engine::GameObject* panel) {
    if (panel != nullptr)
        panel->SetActive(true);
}
}  // namespace

void CameraRigManager::ShowCameraHostage(engine::Transform* t) {
    // The panel goes up even if the camera is unset, so the bullet view is held back either way.
    ShowPanel(Panel);
    if (!CameraHostage)
        return;
    ShowCamera(CameraHostage, true);
    CameraHostage->SetFollow(t);
    CameraHostage->SetLookAt(t);
}

void CameraRigManager::ShowCameraHelicopter(engine::Transform* t, engine::Transform* target) {
    ShowPanel(Panel);
    if (!CameraHelicopter)
        return;
    ShowCamera(CameraHelicopter, true);
    if (t != nullptr) {
        CameraHelicopter->transform()->SetPosition(t->position());
        // A virtual camera sits at its follow target plus its offset: start from the given place and
        // keep that distance while the helicopter flies off.
        if (target != nullptr)
            CameraHelicopter->SetFollowOffset(t->position() - target->position());
    }
    CameraHelicopter->SetFollow(target);
    CameraHelicopter->SetLookAt(target);
}

void CameraRigManager::ShowCameraHelicopterDeath() {
    ShowPanel(Panel);
    if (CameraHelicopterDeath)
        CameraHelicopterDeath->SetActive(true);
}

void CameraRigManager::ShowCameraBullet(engine::Transform* bullet, float timeHide) {
    // This also turns away a second bullet while the first is being followed.
    if (Panel && Panel->activeSelf())
        return;
    ShowPanel(Panel);
    if (CameraBullet) {
        ShowCamera(CameraBullet, true);
        CameraBullet->SetFollow(bullet);
        CameraBullet->SetLookAt(bullet);
    }
    // Hide leaves the timer running, so an old one could still be waiting here and would cut the
    // new view short.
    StopRoutine("CameraBulletHideRoutine");
    StartRoutine("CameraBulletHideRoutine", CameraBulletHideRoutine(timeHide));
}

void CameraRigManager::Hide() {
    if (Panel)
        Panel->SetActive(false);
    HideAllCamera();
}

// Leaves the panel as it is; Hide is the call that also frees the view for the next bullet.
void CameraRigManager::HideAllCamera() {
    ShowCamera(CameraHostage, false);
    ShowCamera(CameraHelicopter, false);
    ShowCamera(CameraBullet, false);
    if (CameraHelicopterDeath)
        CameraHelicopterDeath->SetActive(false);
}

engine::Routine CameraRigManager::CameraBulletHideRoutine(float timeHide) {
    co_await engine::WaitForSeconds{timeHide};
    PlayerTimeHandle::Instance()->SlowMotion(1.0f);
    Hide();
}
