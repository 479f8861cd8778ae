#pragma once
// A scene owns its root game objects and its per-scene services (the physics world, the navigation
// crowd...). Services are created on first use and torn down with the scene.
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/FrameHooks.h"

namespace engine {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return _name; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return _roots; }
    // First root object with that name, or null.
    GameObject* FindRoot(std::string_view name) const;

    template <class T>
    T* GetService() const {
        auto it = _services.find(std::type_index(typeid(T)));
        return it == _services.end() ? nullptr : static_cast<T*>(it->second.get());
    }
    template <class T, class... Args>
    T& GetOrAddService(Args&&... args) {
        if (T* s = GetService<T>()) return *s;
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _serviceOrder.push_back(owned.get());
        _services.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }
    // Services in creation order, for the main loop's phases.
    const std::vector<FrameHooks*>& services() const { return _serviceOrder; }

private:
    friend class GameObject;
    friend class World;
    friend class Transform;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unordered_map<std::type_index, std::unique_ptr<FrameHooks>> _services;
    std::vector<FrameHooks*> _serviceOrder;
};

}  // namespace engine
