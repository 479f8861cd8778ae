#pragma once
// A physical body of bones: every Rigidbody under this object (joined by CharacterJoints) is one
// bone. Animated, the bones are kinematic and follow their transforms; free, they fall and tumble.
// With a blend below 1 a free ragdoll is pulled toward the pose it had when it was freed (0 holds
// it, 1 lets it go entirely). Impulses given over a duration reach every bone in proportion to its
// mass, in equal parts per physics step, so the whole body gains the impulse by the end.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

class Rigidbody;

enum class RagdollMode { Animated, Free };

class Ragdoll final : public Behaviour {
public:
    Ragdoll() = default;

    Transform* head() const { return _head; }
    void SetHead(Transform* head) { _head = head; }
    // World position of the head bone (of the ragdoll's own object without one).
    Vector3 HeadPosition() const;
    const std::vector<Ref<Rigidbody>>& bones() const { return _bones; }
    // Collects the bones again (after the template added more).
    void FindBones();

    RagdollMode mode() const { return _mode; }
    float blend() const { return _blend; }
    void SetMode(RagdollMode mode, float blend = 1.0f);
    void AddImpulse(const Vector3& impulse, float duration);

protected:
    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;

private:
    struct Spread {
        Vector3 impulse;
        float duration = 0.0f;
        float left = 0.0f;
    };
    void ApplyMode();
    void Push(const Vector3& impulse);

    Ref<Transform> _head;
    std::vector<Ref<Rigidbody>> _bones;
    std::vector<Vector3> _heldPose;  // bone positions in the ragdoll's own space, at the switch
    std::vector<Spread> _spreads;
    RagdollMode _mode = RagdollMode::Animated;
    float _blend = 1.0f;
};

}  // namespace engine
