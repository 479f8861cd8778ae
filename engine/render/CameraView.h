#pragma once
// What one camera sees in one frame, handed to overlay passes that draw in its world space.
#include "engine/core/Math.h"

namespace engine {

class Camera;

struct CameraView {
    const Camera* camera = nullptr;
    Matrix4x4 view;
    Matrix4x4 projection;
    Matrix4x4 viewProjection;
    Vector3 position;
    Quaternion rotation;
    int cullingMask = ~0;
};

}  // namespace engine
