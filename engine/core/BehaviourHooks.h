#pragma once
// Which per-frame and contact hooks a behaviour type overrides. It is read once, when the behaviour
// is added (GameObject::AddComponent knows the type then), so that each phase of the frame walks only
// the behaviours with something to do in it rather than every behaviour of the scene, and contact
// reports go only to objects where someone hears them.
#include <concepts>

namespace engine {

class Behaviour;
class Collider;
struct Collision;

struct BehaviourHooks {
    bool fixedUpdate = true;
    bool update = true;
    bool lateUpdate = true;
    bool contacts = true;  // any collision or trigger report
};

namespace detail {
using FrameHook = void (Behaviour::*)();
using CollisionHook = void (Behaviour::*)(const Collision&);
using TriggerHook = void (Behaviour::*)(Collider*);
// Whether `&T::Hook` names Behaviour's own empty hook.
template <class Pointer>
concept EmptyHook = std::same_as<Pointer, FrameHook>;
template <class Pointer>
concept EmptyCollisionHook = std::same_as<Pointer, CollisionHook>;
template <class Pointer>
concept EmptyTriggerHook = std::same_as<Pointer, TriggerHook>;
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
    if constexpr (requires {
                      requires detail::EmptyCollisionHook<decltype(&T::OnCollisionEnter)>;
                      requires detail::EmptyCollisionHook<decltype(&T::OnCollisionStay)>;
                      requires detail::EmptyCollisionHook<decltype(&T::OnCollisionExit)>;
                      requires detail::EmptyTriggerHook<decltype(&T::OnTriggerEnter)>;
                      requires detail::EmptyTriggerHook<decltype(&T::OnTriggerStay)>;
                      requires detail::EmptyTriggerHook<decltype(&T::OnTriggerExit)>;
                  })
        hooks.contacts = false;
    return hooks;
}

}  // namespace engine
