#pragma once
// Object creation, destruction and lookup, and the behaviour phases the main loop calls.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectRegistry.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// A copy of the template named "<name>(Clone)", at its own placement, under `parent` if given.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// The same at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Destroys at the end of the frame, or after `delay` seconds of game time.
void Destroy(GameObject* object, float delay = 0.0f);
void Destroy(Component* component, float delay = 0.0f);
// At once; for teardown paths that cannot wait for the end of the frame.
void DestroyImmediate(GameObject* object);

class World {
public:
    // Holds Awake/OnEnable of objects created or activated inside the scope until it ends.
    class ActivationBatch {
    public:
        ActivationBatch() { ++World::_batchDepth; }
        ~ActivationBatch();
        ActivationBatch(const ActivationBatch&) = delete;
        ActivationBatch& operator=(const ActivationBatch&) = delete;
    };

    // Every live game object of the active and persistent scenes, depth first: a walk of the whole
    // scene, for lookups by name and tools. Finding by type or tag (below) walks nothing.
    template <class Fn>
    static void ForEachObject(Fn&& fn, bool includeInactive);
    // How many whole-scene walks there have been, so a test can show a path makes none.
    static uint64_t ObjectWalks() { return _objectWalks; }

    // Phases for the main loop.
    static void RunFixedUpdate();
    static void RunStart();
    static void RunUpdate();
    static void RunLateUpdate();
    static void ProcessDestroys();
    static void CompactBehaviours();
    static size_t BehaviourCount();
    // The application went to the background (true) or came back (false): every awake behaviour hears it.
    static void BroadcastApplicationPause(bool paused);

    // Internal: lifecycle bookkeeping used by GameObject and Behaviour.
    static void Register(Behaviour* b, BehaviourHooks hooks);
    static void Unregister(Behaviour* b);
    static void Sync(Behaviour* b);
    // Whether the phases call `b` (or the behaviours of `g`) may have changed: started, enabled, active.
    static void RunsChanged(Behaviour* b);
    static void ActiveChanged(GameObject* g);
    static void SyncTree(GameObject* g);
    static void NotifyDeactivated(GameObject* g);
    static void DestroyNow(GameObject* g);
    static void DestroyComponentNow(Component* c);
    static void MoveToScene(GameObject* root, Scene& scene);
    // Marks a subtree active in hierarchy (every descendant whose own state is active).
    static void MarkActiveTree(GameObject* g);
    static void SetSceneTree(GameObject* g, Scene* scene);
    static bool Batching() { return _batchDepth > 0; }

private:
    // Calls `hook` on each started, active and enabled behaviour of a phase's list (`runs` says which).
    static void RunHook(const std::vector<Behaviour*>& list, const std::vector<uint8_t>& runs,
                        void (Behaviour::*hook)());
    static void SyncNow(Behaviour* b);
    static void CollectDeactivated(GameObject* o, std::vector<GameObject*>& out);
    static bool Walk(GameObject* g, bool includeInactive, const std::function<bool(GameObject*)>& fn);
    static inline int _batchDepth = 0;
    static inline uint64_t _objectWalks = 0;
};

template <class Fn>
void World::ForEachObject(Fn&& fn, bool includeInactive) {
    ++_objectWalks;
    std::function<bool(GameObject*)> f = [&](GameObject* g) { return fn(g); };
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()}) {
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!Walk(s->roots()[i].get(), includeInactive, f)) return;
    }
}

namespace detail {
template <class T>
bool IsA(const Component& c) {
    return dynamic_cast<const T*>(&c) != nullptr;
}

// The registry's answer for T, cast to T once each time it changes.
template <class T>
const std::vector<T*>& ObjectsOfType(bool includeInactive) {
    static const int query = ObjectRegistry::NewQuery(&IsA<T>);
    struct Cast {
        std::vector<T*> items;
        uint64_t generation = 0;
    };
    static auto& casts = *new std::array<Cast, 2>{};  // outlives the objects torn down at exit
    uint64_t generation = 0;
    const std::vector<Component*>& found = ObjectRegistry::Components(query, includeInactive, generation);
    Cast& cast = casts[includeInactive ? 1 : 0];
    if (cast.generation != generation) {
        cast.items.clear();
        for (Component* c : found) cast.items.push_back(dynamic_cast<T*>(c));
        cast.generation = generation;
    }
    return cast.items;
}
}  // namespace detail

// The components of type T on active objects (or on any object, when asked), in scene order: the
// order of a depth-first walk of the active scene then the persistent one. The cost is the answer's
// size, not the scene's.
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return detail::ObjectsOfType<T>(includeInactive);
}

// The first of them, or null.
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    const std::vector<T*>& found = detail::ObjectsOfType<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
}

// The active game objects with that tag, in scene order; the first of them, or null.
inline std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) {
    return ObjectRegistry::Tagged(tag);
}
inline GameObject* FindWithTag(std::string_view tag) {
    const std::vector<GameObject*>& found = ObjectRegistry::Tagged(tag);
    return found.empty() ? nullptr : found.front();
}

// An object by path from the top of the active scene ("Canvas/PopupWin/PanelMain"); a path starting
// with "*/" matches the first object of that name at any depth. A segment "Name[n]" picks the n-th
// (from 0) of several siblings called "Name".
GameObject* FindObjectByPath(std::string_view path, bool includeInactive = true);
// The path that finds `object` again: its names from the top of its scene, indexed where siblings
// share a name.
std::string PathOf(const GameObject& object);

}  // namespace engine
