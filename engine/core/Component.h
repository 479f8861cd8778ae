#pragma once
// A part of a game object. Components live exactly as long as their object (or until destroyed on
// their own); property getters are lowercase like the rest of the engine's accessors.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class GameObject;
class ObjectList;
class Transform;

class Component : public Object {
public:
    GameObject* gameObject() const { return _gameObject; }
    Transform* transform() const;
    const std::string& name() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Shorthands for the same calls on the component's game object (defined in GameObject.h).
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    ~Component() override;

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    friend class ObjectRegistry;
    GameObject* _gameObject = nullptr;
    ObjectList* _typeList = nullptr;  // the registry's list of its type
};

}  // namespace engine
