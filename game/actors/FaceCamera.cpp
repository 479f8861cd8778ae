#include "game/actors/FaceCamera.h"

#include "engine/render/Camera.h"
#include "engine/render/Window.h"
#include "game/player/PlayerCameraManager.h"

namespace FaceCamera {

engine::Transform* PlayerCamera() {
    PlayerCameraManager* manager = PlayerCameraManager::Existing();
    if (!manager || !manager->PlayerCamera)
        return nullptr;
    return manager->PlayerCamera->transform();
}

void Face(engine::Transform* t, const engine::Transform* camera) {
    // Without a window no picture is made, and a label's turn is only ever seen in one.
    if (!t || !camera || !engine::Window::Current())
        return;
    t->LookAt(t->position() + camera->forward());
}

void Attend(engine::Behaviour& label, engine::Ref<engine::Transform>& camera) {
    camera = PlayerCamera();
    label.SetLateUpdateWanted(engine::Window::Current() != nullptr);
}

}  // namespace FaceCamera
