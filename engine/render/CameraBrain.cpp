/*
 * Chooses which virtual camera drives each camera and eases the view across on a switch. UpdateAll
 * steps the brains of active objects; Step picks a winner, blends from the last output pose
 * towards the winner's current one, and passes the result to the camera as a view override.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ComponentList.h"
#include "engine/render/VirtualCamera.h"

namespace engine {

CameraBrain::CameraBrain() {
    ComponentList<CameraBrain>::Add(this);
}
CameraBrain::~CameraBrain() {
    ComponentList<CameraBrain>::Remove(this);
}

void CameraBrain::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    // Runs before the brains step, since Step ranks cameras by activationSerial.
    for (VirtualCamera* v : ComponentList<VirtualCamera>::Items()) v->NoteLive(v->isLive());
    const auto& brains = ComponentList<CameraBrain>::Items();
    for (size_t i = 0; i < brains.size(); ++i) {
        CameraBrain* b = brains[i];
        if (!b->gameObject() || !b->gameObject()->activeInHierarchy())
            continue;
        b->Step(b->_ignoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
}

CameraBrain::Pose CameraBrain::Target(Camera& camera) const {
    if (VirtualCamera* v = _active.Get()) {
        v->UpdatePose();
        return {v->transform()->position(), v->transform()->rotation(), v->fieldOfView()};
    }
    return {camera.transform()->position(), camera.transform()->rotation(), camera.fieldOfView()};
}

void CameraBrain::Step(float dt) {
    Camera* camera = GetComponent<Camera>();
    if (!camera)
        return;
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : ComponentList<VirtualCamera>::Items()) {
        if (!v->isLive())
            continue;
        // Equal priorities go to the higher activation serial.
        if (!best || v->priority() > best->priority() ||
            (v->priority() == best->priority() && v->activationSerial() > best->activationSerial()))
            best = v;
    }
    if (best != _active.Get()) {
        // Blend from what is on screen now, wherever the previous blend had got to.
        _from = _initialised ? _output : Target(*camera);
        // Assigned after _from is taken, because Target reads _active. The first step never
        // blends, having no earlier output to start from.
        _active = best;
        _blending = _initialised && _blendTime > 0;
        _blendElapsed = 0;
    }
    _initialised = true;
    // Read again each frame, so a blend follows a moving target.
    Pose target = Target(*camera);
    if (_blending) {
        _blendElapsed += dt;
        float t = Mathf::Clamp01(_blendElapsed / _blendTime);
        // Smoothstep: a quarter of the way through, w is about 0.16; halfway it is 0.5.
        float w = t * t * (3.0f - 2.0f * t);
        _output.position = Vector3::Lerp(_from.position, target.position, w);
        _output.rotation = Quaternion::Slerp(_from.rotation, target.rotation, w);
        _output.fieldOfView = Mathf::Lerp(_from.fieldOfView, target.fieldOfView, w);
        if (t >= 1.0f)
            _blending = false;
    } else {
        _output = target;
    }
    // While blending back to the camera's own transform the override must stay, or the view would
    // jump.
    if (!_active.Get() && !_blending) {
        camera->ClearViewOverride();
    } else {
        camera->SetViewOverride(_output.position, _output.rotation, _output.fieldOfView);
    }
}

}  // namespace engine
