/*
 * Switches a set of rigidbodies between kinematic and free, and drives the free ones in
 * FixedUpdate. SetMode records the pose to hold, and AddImpulse pushes at once or queues a spread
 * that later physics steps pay out through Push.
 */
#include "engine/anim/Ragdoll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

Vector3 Ragdoll::HeadPosition() const {
    Transform* h = _head.Get();
    return h ? h->position() : transform()->position();
}

void Ragdoll::FindBones() {
    _bones.clear();
    for (Rigidbody* rb : GetComponentsInChildren<Rigidbody>(true)) _bones.emplace_back(rb);
}

void Ragdoll::Awake() {
    FindBones();
}

void Ragdoll::OnEnable() {
    ApplyMode();
}

void Ragdoll::SetMode(RagdollMode mode, float blend) {
    _mode = mode;
    _blend = Mathf::Clamp01(blend);
    _heldPose.clear();
    // Holds one entry per bone, a zero standing in for a bone that is gone, so that FixedUpdate
    // can use one index for both lists.
    if (mode == RagdollMode::Free && _blend < 1.0f)
        for (auto& b : _bones)
            _heldPose.push_back(b ? transform()->InverseTransformPoint(b->transform()->position())
                                  : Vector3{});
    ApplyMode();
}

void Ragdoll::ApplyMode() {
    for (auto& b : _bones)
        if (b)
            b->SetKinematic(_mode == RagdollMode::Animated);
}

void Ragdoll::AddImpulse(const Vector3& impulse, float duration) {
    if (duration <= 0.0f) {
        Push(impulse);
        return;
    }
    _spreads.push_back({impulse, duration, duration});
}

// Sharing by mass gives the free bones the same change of velocity: an impulse of 8 over masses 3
// and 1 splits into 6 and 2, adding 2 to both. With no free bone it does nothing.
void Ragdoll::Push(const Vector3& impulse) {
    float total = 0.0f;
    for (auto& b : _bones)
        if (b && !b->isKinematic())
            total += b->mass();
    if (total <= 0.0f)
        return;
    for (auto& b : _bones)
        if (b && !b->isKinematic())
            b->AddForce(impulse * (b->mass() / total), ForceMode::Impulse);
}

void Ragdoll::FixedUpdate() {
    const float dt = Time::fixedDeltaTime();
    for (Spread& s : _spreads) {
        // The last slice is cut to what is left: 0.05 s at steps of 0.02 pays 40%, 40% and 20%.
        float slice = std::min(dt, s.left);
        s.left -= slice;
        Push(s.impulse * (slice / s.duration));
    }
    std::erase_if(_spreads, [](const Spread& s) { return s.left <= 0.0f; });

    if (_mode != RagdollMode::Free || _blend >= 1.0f || _heldPose.size() != _bones.size() || dt <= 0.0f)
        return;
    for (size_t i = 0; i < _bones.size(); ++i) {
        Rigidbody* b = _bones[i].Get();
        if (!b)
            continue;
        // The velocity that would reach the held position in one step; a blend of 0.25 keeps a
        // quarter of the bone's own velocity.
        Vector3 toHeld = (transform()->TransformPoint(_heldPose[i]) - b->position()) / dt;
        b->SetVelocity(Vector3::Lerp(toHeld, b->velocity(), _blend));
    }
}

}  // namespace engine
