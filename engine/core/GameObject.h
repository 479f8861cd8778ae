#pragma once
// A named object of a scene: tag, layer, active state, components (the first is always its
// Transform) and children, which it owns. Create objects with GameObject::Create or Instantiate;
// remove them with Destroy (deferred to the end of the frame).
//
// Index of GameObject
//   Create                          a new object, at the top of the active scene or under a parent
//   name, tag, layer                identity, as the rules and the physics layers read them
//   transform, scene                where it is
//   activeSelf, activeInHierarchy   SetActive (Awake/OnEnable/OnDisable follow)
//   AddComponent, GetComponent...   components on it, in children and in parents
//   components, children            what it owns
//   SendMessage                     handlers registered by name on its behaviours
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/BehaviourHooks.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;
class Behaviour;
struct MessageArg;

class GameObject final : public Object {
public:
    // A new object at the top of the active scene, or under `parent` (in the parent's scene).
    static GameObject* Create(std::string name, Transform* parent = nullptr);
    ~GameObject() override;

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& tag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int layer() const { return _layer; }
    void SetLayer(int layer) {
        if (layer != _layer)
            ++_layerChangeCount;
        _layer = layer;
    }
    // Bumped whenever any object changes layer: lets an index by layer know it still holds.
    static unsigned long long layerChangeCount() { return _layerChangeCount; }

    Transform* transform() const { return _transform; }
    Scene* scene() const { return _scene; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = owned.get();
        Attach(std::move(owned), HooksOf<T>());
        return raw;
    }
    // The first component that is a T. Answers are remembered per type until a component is added
    // or removed, so the type test (a dynamic_cast) runs once per object and type, not per call.
    template <class T>
    T* GetComponent() const {
        const void* key = &LookupKey<T>;
        for (const Lookup& l : _lookups)
            if (l.key == key)
                return static_cast<T*>(l.found);
        T* found = nullptr;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        _lookups.push_back({key, found});
        return found;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !_activeInHierarchy) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->_parent)
            if (auto* t = g->GetComponent<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }
    GameObject* parentObject() const { return _parent; }

    // How many of its behaviours hear collision and trigger reports.
    int contactListeners() const { return _contactListeners; }

    // Calls every handler registered under `name` on this object's behaviours.
    void SendMessage(std::string_view name, const MessageArg& arg) const;

private:
    friend class Transform;
    friend class World;
    friend class Scene;
    friend class ObjectRegistry;
    friend class SceneOrder;
    explicit GameObject(std::string name);
    // `hooks`: the frame hooks of the component's type, when it is a behaviour.
    void Attach(std::unique_ptr<Component> component, BehaviourHooks hooks);
    // One remembered answer of GetComponent: the type's key and the component found (or null).
    struct Lookup {
        const void* key;
        void* found;
    };
    template <class T>
    static inline const char LookupKey = 0;
    void ForgetLookups() const { _lookups.clear(); }

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) return;
        for (auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : _children) child->CollectInChildren<T>(out, includeInactive);
    }

    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    static inline unsigned long long _layerChangeCount = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _destroying = false;
    Transform* _transform = nullptr;
    Scene* _scene = nullptr;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<Component>> _components;
    mutable std::vector<Lookup> _lookups;
    int _contactListeners = 0;
    int _behaviourCount = 0;  // behaviours the main loop's lists hold
    std::vector<std::unique_ptr<GameObject>> _children;
    ObjectList* _tagList = nullptr;  // the registry's list of its tag
    // Its index among its siblings, as SceneOrder last counted it.
    mutable size_t _siblingIndex = 0;
    mutable uint64_t _siblingStamp = 0;
};

template <class T>
T* Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return _gameObject->GetComponentInParent<T>();
}

}  // namespace engine
