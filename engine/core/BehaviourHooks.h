#pragma once
// Which per-frame hooks a behaviour type overrides. It is read once, when the behaviour is added
// (GameObject::AddComponent knows the type then), so that each phase of the frame walks only the
// behaviours with something to do in it rather than every behaviour of the scene.
#include <concepts>

namespace engine {

class Behaviour;

struct BehaviourHooks {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
};

namespace detail {
using FrameHook = void (Behaviour::*)();
// Whether `&T::Hook` names Behaviour's own empty hook.
template <class Pointer>
concept EmptyHook = std::same_as<Pointer, FrameHook>;
}  // namespace detail

// A hook counts as overridden unless T plainly inherits Behaviour's empty one: a type that hides it
// behind an overload or a private override keeps it, so nothing that does work is ever skipped.
template <class T>
constexpr BehaviourHooks HooksOf() {
    BehaviourHooks hooks;
    if constexpr (requires { requires detail::EmptyHook<decltype(&T::FixedUpdate)>; })
        hooks.fixedUpdate = false;
    if constexpr (requires { requires detail::EmptyHook<decltype(&T::Update)>; })
        hooks.update = false;
    if constexpr (requires { requires detail::EmptyHook<decltype(&T::LateUpdate)>; })
        hooks.lateUpdate = false;
    return hooks;
}

}  // namespace engine
