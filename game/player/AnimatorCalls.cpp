/*
 * Wraps the engine's animator so that callers can pass a null controller without testing it first.
 * Setters and state changes then do nothing, and queries return a neutral value. No state is kept
 * here.
 */
#include "game/player/AnimatorCalls.h"

#include "engine/anim/Animator.h"

namespace AnimatorCalls {

int Hash(std::string_view name) {
    return engine::Animator::StringToHash(name);
}

int LayerIndex(engine::Animator* animator, std::string_view layer) {
    // Callers may store this -1 and pass it back later: without a controller, Play and CrossFade
    // return before they use the layer.
    return animator != nullptr ? animator->GetLayerIndex(layer) : -1;
}

void Play(engine::Animator* animator, std::string_view state, int layer, float normalizedTime) {
    if (animator != nullptr)
        animator->Play(state, layer, normalizedTime);
}

void CrossFade(engine::Animator* animator, std::string_view state, float duration, int layer,
               float normalizedTime) {
    if (animator != nullptr)
        animator->CrossFade(state, duration, layer, normalizedTime);
}

void SetBool(engine::Animator* animator, int id, bool value) {
    if (animator != nullptr)
        animator->SetBool(id, value);
}

bool GetBool(engine::Animator* animator, int id) {
    // The null test must come first, since the second operand dereferences the pointer.
    return animator != nullptr && animator->GetBool(id);
}

void SetFloat(engine::Animator* animator, int id, float value) {
    if (animator != nullptr)
        animator->SetFloat(id, value);
}

void SetFloat(engine::Animator* animator, int id, float value, float dampTime, float deltaTime) {
    if (animator != nullptr)
        animator->SetFloat(id, value, dampTime, deltaTime);
}

float GetFloat(engine::Animator* animator, int id) {
    return animator != nullptr ? animator->GetFloat(id) : 0.0f;
}

}  // namespace AnimatorCalls
