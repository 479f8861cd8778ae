#pragma once
// Put beside a Camera: hands the camera's view to the live virtual camera of highest priority, and
// back to the camera's own transform when none is live, blending (ease in and out over
// `blendTime` seconds of game time) on every switch. The camera's transform is never moved, so code
// driving the first-person camera keeps working while an outside camera shows.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Camera;
class VirtualCamera;

class CameraBrain final : public Component {
public:
    CameraBrain();
    ~CameraBrain() override;

    float blendTime() const { return _blendTime; }
    void SetBlendTime(float seconds) { _blendTime = seconds; }
    bool ignoreTimeScale() const { return _ignoreTimeScale; }
    void SetIgnoreTimeScale(bool v) { _ignoreTimeScale = v; }

    // The virtual camera that has the view, or null when the camera's own transform has it.
    VirtualCamera* activeVirtualCamera() const { return _active.Get(); }
    bool isBlending() const { return _blending; }

    // Called once per frame by the render system (cameras phase), for every brain.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    void Step(float deltaTime);

private:
    struct Pose {
        Vector3 position;
        Quaternion rotation;
        float fieldOfView = 60;
    };
    Pose Target(Camera& camera) const;

    float _blendTime = 1.0f;
    bool _ignoreTimeScale = false;
    bool _initialised = false;
    Ref<VirtualCamera> _active;
    bool _blending = false;
    float _blendElapsed = 0;
    Pose _from, _output;
};

}  // namespace engine
