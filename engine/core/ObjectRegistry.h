#pragma once
// Every live component by its type and every game object by its tag, kept up to date by GameObject
// and World as components come and go and objects are activated, deactivated, retagged or moved in
// the hierarchy, so that finding objects (World.h) costs the size of the answer, not a walk of the
// scene.
//
// Components are listed by their own (most derived) type. A query type (a T of FindObjectsOfType<T>)
// is matched once against each listed type, the first time both are seen together, and keeps the
// lists of the types that are a T; its answer, sorted in scene order, is cached until one of those
// lists changes. Answers are copies or are read before anything else runs, so activation or
// destruction in a hook never changes a list someone is walking.
#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class GameObject;

class ObjectRegistry {
public:
    using Matcher = bool (*)(const Component&);

    // A new query type; `matches` tells whether a component is one.
    static int NewQuery(Matcher matches);
    // The components of query `query` on active objects (or on any, when asked), in scene order.
    // `generation` changes whenever the answer may have; the list stays valid until the next change
    // of the scene.
    static const std::vector<Component*>& Components(int query, bool includeInactive, uint64_t& generation);
    // The active game objects with that tag, in scene order.
    static const std::vector<GameObject*>& Tagged(std::string_view tag);

    // Bookkeeping for GameObject and World.
    static void Added(Component* c);
    static void Removed(Component* c);
    static void Added(GameObject* g);
    // Takes the object and its components out; for its destructor, before anything of it is torn down.
    static void Forget(GameObject* g);
    static void Retagged(GameObject* g);
    // The object's activeInHierarchy flipped.
    static void ActivationChanged(GameObject* g);
    // The subtree changed its place in the scene order (reparented, moved among its siblings or to
    // another scene).
    static void Moved(GameObject* g);
};

}  // namespace engine
