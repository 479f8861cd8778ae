#pragma once
// A camera position the view can be handed to. While its object is active (and it is enabled) it
// competes for the view of every camera brain: the highest priority wins, the most recently
// activated on a tie. It sits at its follow target plus `followOffset` (or where its transform is,
// without one) and aims at its look-at target (or along its transform, without one).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

class VirtualCamera final : public Component {
public:
    VirtualCamera();
    ~VirtualCamera() override;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool v) { _enabled = v; }
    bool isLive() const;
    int priority() const { return _priority; }
    void SetPriority(int p) { _priority = p; }
    Transform* follow() const { return _follow.Get(); }
    void SetFollow(Transform* t) { _follow = t; }
    Transform* lookAt() const { return _lookAt.Get(); }
    void SetLookAt(Transform* t) { _lookAt = t; }
    const Vector3& followOffset() const { return _followOffset; }
    void SetFollowOffset(const Vector3& o) { _followOffset = o; }
    float fieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float f) { _fieldOfView = f; }

    // Moves the transform to the follow target and turns it toward the look-at target.
    void UpdatePose();

    // Brain bookkeeping: activation order for ties.
    long activationSerial() const { return _activationSerial; }
    void NoteLive(bool live);

private:
    bool _enabled = true;
    int _priority = 10;
    Ref<Transform> _follow;
    Ref<Transform> _lookAt;
    Vector3 _followOffset;
    float _fieldOfView = 60.0f;
    bool _wasLive = false;
    long _activationSerial = 0;
};

}  // namespace engine
