/*
 * Keeps a camera's pose and records when it went live, for choosing between cameras of equal
 * priority.
 */
#include "engine/render/VirtualCamera.h"

#include "engine/core/GameObject.h"
#include "engine/render/ComponentList.h"

namespace engine {

VirtualCamera::VirtualCamera() {
    ComponentList<VirtualCamera>::Add(this);
}
VirtualCamera::~VirtualCamera() {
    ComponentList<VirtualCamera>::Remove(this);
}

bool VirtualCamera::isLive() const {
    return _enabled && gameObject() && gameObject()->activeInHierarchy();
}

void VirtualCamera::NoteLive(bool live) {
    static long serial = 0;
    // Counts only the change to live, so staying live keeps the old serial.
    if (live && !_wasLive)
        _activationSerial = ++serial;
    _wasLive = live;
}

void VirtualCamera::UpdatePose() {
    Transform* t = transform();
    if (Transform* f = _follow.Get())
        t->SetPosition(f->position() + _followOffset);
    // Aims from the position just set; a target almost at that point gives no direction, so the
    // rotation stays.
    if (Transform* l = _lookAt.Get()) {
        Vector3 d = l->position() - t->position();
        if (d.SqrMagnitude() > 1e-8f)
            t->SetRotation(Quaternion::LookRotation(d));
    }
}

}  // namespace engine
