#pragma once
// Object creation, destruction and lookup, and the behaviour phases the main loop calls.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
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

    // Every live game object of the active and persistent scenes, depth first.
    template <class Fn>
    static void ForEachObject(Fn&& fn, bool includeInactive);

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
    static void Register(Behaviour* b);
    static void Unregister(Behaviour* b);
    static void Sync(Behaviour* b);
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
    static void SyncNow(Behaviour* b);
    static void CollectDeactivated(GameObject* o, std::vector<GameObject*>& out);
    static bool Walk(GameObject* g, bool includeInactive, const std::function<bool(GameObject*)>& fn);
    static inline int _batchDepth = 0;
};

template <class Fn>
void World::ForEachObject(Fn&& fn, bool includeInactive) {
    std::function<bool(GameObject*)> f = [&](GameObject* g) { return fn(g); };
    for (Scene* s : {&SceneManager::GetActiveScene(), &SceneManager::PersistentScene()}) {
        for (size_t i = 0; i < s->roots().size(); ++i)
            if (!Walk(s->roots()[i].get(), includeInactive, f)) return;
    }
}

// The first component of type T on an active object (or any object, when asked).
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    T* found = nullptr;
    World::ForEachObject(
        [&](GameObject* g) {
            if (T* t = g->GetComponent<T>()) {
                found = t;
                return false;
            }
            return true;
        },
        includeInactive);
    return found;
}

template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    World::ForEachObject(
        [&](GameObject* g) {
            for (T* t : g->GetComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// An object by path from the top of the active scene ("Canvas/PopupWin/PanelMain"); a path starting
// with "*/" matches the first object of that name at any depth. A segment "Name[n]" picks the n-th
// (from 0) of several siblings called "Name".
GameObject* FindObjectByPath(std::string_view path, bool includeInactive = true);
// The path that finds `object` again: its names from the top of its scene, indexed where siblings
// share a name.
std::string PathOf(const GameObject& object);

}  // namespace engine
