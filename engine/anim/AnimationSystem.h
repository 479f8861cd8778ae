#pragma once
// Advances every enabled Animator and MeshAnimator of a scene once per frame, after every Update
// (a scene service; the components register themselves). Animators run in the order they were
// enabled; an animation event may enable, disable or destroy any of them.
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/core/Object.h"

namespace engine {

class Animator;
class MeshAnimator;

class AnimationSystem final : public FrameHooks {
public:
    AnimationSystem() = default;
    ~AnimationSystem() override;

    void OnAfterUpdate() override;

    void Add(Animator* a);
    void Remove(Animator* a);
    void Add(MeshAnimator* m);
    void Remove(MeshAnimator* m);

private:
    std::vector<Animator*> _animators;
    std::vector<MeshAnimator*> _meshAnimators;
    std::vector<Ref<Animator>> _walk;  // the copy a pass walks, kept for its storage
};

}  // namespace engine
