/*
 * Steps registered animators and mesh animators once the frame's updates are done. Registering
 * stores a back pointer in the component; the pass checks it to see whether an animator from its
 * copied list still belongs here, and the destructor clears it so that a component outliving the
 * system does not call into it.
 */
#include "engine/anim/AnimationSystem.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/MeshAnimator.h"
#include "engine/core/Time.h"

namespace engine {

AnimationSystem::~AnimationSystem() {
    for (Animator* a : _animators) a->_system = nullptr;
    for (MeshAnimator* m : _meshAnimators) m->_system = nullptr;
}

void AnimationSystem::OnAfterUpdate() {
    // Events may add, remove or destroy animators: walk a copy and skip the ones gone.
    _walk.assign(_animators.begin(), _animators.end());
    for (auto& r : _walk) {
        Animator* a = r.Get();
        // An event sent earlier in this pass may have destroyed, removed or disabled the entry; an
        // animator added meanwhile waits for the next pass.
        if (!a || a->_system != this || !a->isActiveAndEnabled())
            continue;
        a->Update(a->updateMode() == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime()
                                                                      : Time::deltaTime());
    }
    _walk.clear();
    const float dt = Time::deltaTime();
    for (size_t i = 0; i < _meshAnimators.size(); ++i) _meshAnimators[i]->Advance(dt);
}

void AnimationSystem::Add(Animator* a) {
    _animators.push_back(a);
    a->_system = this;
}

void AnimationSystem::Remove(Animator* a) {
    std::erase(_animators, a);
    a->_system = nullptr;
}

void AnimationSystem::Add(MeshAnimator* m) {
    _meshAnimators.push_back(m);
    m->_system = this;
}

void AnimationSystem::Remove(MeshAnimator* m) {
    std::erase(_meshAnimators, m);
    m->_system = nullptr;
}

}  // namespace engine
