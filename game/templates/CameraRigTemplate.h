#pragma once
// The outside cameras of the game scene: the hostage, helicopter, crash and bullet cameras of the
// camera rig (all off), and the overlay shown while one of them has the view (letterbox bars on the
// screen canvas).
#include "engine/core/GameObject.h"

namespace CameraRigTemplate {

engine::GameObject* Build(engine::Transform& canvas);

}  // namespace CameraRigTemplate
