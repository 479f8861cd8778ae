#include "game/actors/FaceCamera.h"

#include "engine/render/Camera.h"
#include "game/player/PlayerCameraManager.h"

namespace FaceCamera {

engine::Transform* PlayerCamera() {
    PlayerCameraManager* manager = PlayerCameraManager::Existing();
    if (!manager || !manager->PlayerCamera)
        return nullptr;
    return manager->PlayerCamera->transform();
}

void Face(engine::Transform* t, const engine::Transform* camera) {
    if (!t || !camera)
        return;
    t->LookAt(t->position() + camera->forward());
}

}  // namespace FaceCamera
