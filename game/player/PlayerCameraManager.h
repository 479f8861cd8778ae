#pragma once
// Makes the player's first-person world camera known to the enemies, the boss and the floating
// texts, which face their bars and push their deaths relative to it.
#include "engine/core/Object.h"
#include "engine/render/Camera.h"
#include "game/foundation/SingletonGame.h"

class PlayerCameraManager : public SingletonGame<PlayerCameraManager> {
public:
    engine::Ref<engine::Camera> PlayerCamera;
};
