#include "engine/core/Scene.h"

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::vector<Scene::ServiceMaker>& Makers() {
    static std::vector<Scene::ServiceMaker> makers;
    return makers;
}
}  // namespace

Scene::Scene(std::string name) : _name(std::move(name)) {
    for (ServiceMaker make : Makers()) make(*this);
}

void Scene::SetServiceMakers(std::vector<ServiceMaker> makers) { Makers() = std::move(makers); }

void Scene::MissingService(const char* type) const {
    // A program that never installed the engine's services: nothing sensible can go on.
    Log::Error("scene '{}' has no service {}: EngineServices::Install was not called", _name, type);
    std::abort();
}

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
