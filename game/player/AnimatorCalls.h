#pragma once
// The animation-controller operations the arms and the guns use, each tolerating a missing
// controller (a rig or gun built without one still fires, reloads and aims; only its animation and
// timed events are absent).
#include <string_view>

namespace engine {
class Animator;
}

namespace AnimatorCalls {

// The animation system's id of a parameter name.
int Hash(std::string_view name);
// -1 without a controller or without that layer.
int LayerIndex(engine::Animator* animator, std::string_view layer);
void Play(engine::Animator* animator, std::string_view state, int layer, float normalizedTime);
void CrossFade(engine::Animator* animator, std::string_view state, float duration, int layer,
               float normalizedTime);
void SetBool(engine::Animator* animator, int id, bool value);
// False without a controller.
bool GetBool(engine::Animator* animator, int id);
void SetFloat(engine::Animator* animator, int id, float value);
// Damped toward `value` over `dampTime` seconds.
void SetFloat(engine::Animator* animator, int id, float value, float dampTime, float deltaTime);
// 0 without a controller.
float GetFloat(engine::Animator* animator, int id);

}  // namespace AnimatorCalls
