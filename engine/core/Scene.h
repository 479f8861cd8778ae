#pragma once
// A scene owns its root game objects and its per-scene services (the physics world, the navigation
// crowd...). Every scene makes the same services, from the fixed list set at start-up
// (engine/loop/EngineServices.cpp), in that order, when it is created; they are torn down with it.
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
    // The scene's service of type T; the engine's services are always there once installed.
    template <class T>
    T& Service() const {
        if (T* s = GetService<T>()) return *s;
        MissingService(typeid(T).name());
    }
    // Services in list order, for the main loop's phases.
    const std::vector<FrameHooks*>& services() const { return _serviceOrder; }

    // The list every new scene makes its services from, in order (set once at start-up).
    using ServiceMaker = void (*)(Scene& scene);
    static void SetServiceMakers(std::vector<ServiceMaker> makers);
    // For the service makers.
    template <class T, class... Args>
    T& AddService(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        _serviceOrder.push_back(owned.get());
        _services.emplace(std::type_index(typeid(T)), std::move(owned));
        return ref;
    }

private:
    [[noreturn]] void MissingService(const char* type) const;

    friend class GameObject;
    friend class World;
    friend class Transform;
    std::string _name;
    std::vector<std::unique_ptr<GameObject>> _roots;
    std::unordered_map<std::type_index, std::unique_ptr<FrameHooks>> _services;
    std::vector<FrameHooks*> _serviceOrder;
};

}  // namespace engine
