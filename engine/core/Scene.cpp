#include "engine/core/Scene.h"

#include "engine/core/GameObject.h"

namespace engine {

Scene::Scene(std::string name) : _name(std::move(name)) {}

Scene::~Scene() {
    // Objects first: their components unregister from the services.
    while (!_roots.empty()) _roots.pop_back();
    for (auto it = _serviceOrder.rbegin(); it != _serviceOrder.rend(); ++it) {
        for (auto& [type, svc] : _services)
            if (svc.get() == *it) {
                svc.reset();
                break;
            }
    }
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : _roots)
        if (r->name() == name) return r.get();
    return nullptr;
}

}  // namespace engine
