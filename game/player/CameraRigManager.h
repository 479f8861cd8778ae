#pragma once
// Hands the view to one of the outside virtual cameras (a dying hostage, the helicopter flying off,
// its crash, an enemy bullet on its way to the player). `Panel` is the overlay shown meanwhile; its
// being active is also what marks an outside camera as in use.
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/VirtualCamera.h"
#include "game/foundation/SingletonGame.h"

class CameraRigManager : public SingletonGame<CameraRigManager> {
public:
    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::VirtualCamera> CameraHostage;
    engine::Ref<engine::VirtualCamera> CameraHelicopter;
    engine::Ref<engine::GameObject> CameraHelicopterDeath;
    engine::Ref<engine::VirtualCamera> CameraBullet;

    void ShowCameraHostage(engine::Transform* t);
    // Placed at `t`, following and looking at `target`.
    void ShowCameraHelicopter(engine::Transform* t, engine::Transform* target);
    void ShowCameraHelicopterDeath();
    // Refused while another outside camera shows; otherwise follows `bullet` and gives the view
    // back, at normal speed, `timeHide` seconds of game time later.
    void ShowCameraBullet(engine::Transform* bullet, float timeHide);
    void Hide();
    void HideAllCamera();

private:
    engine::Routine CameraBulletHideRoutine(float timeHide);
};
