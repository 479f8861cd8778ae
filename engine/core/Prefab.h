#pragma once
// An object template: a named builder that fills a fresh game object with components and children.
// Instantiate runs the builder with activation held back, then wakes the whole copy at once, so Awake
// of any part sees the complete object.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

struct Prefab {
    std::string name;
    std::function<void(GameObject&)> build;
};

using PrefabRef = std::shared_ptr<const Prefab>;

inline PrefabRef MakePrefab(std::string name, std::function<void(GameObject&)> build) {
    return std::make_shared<const Prefab>(Prefab{std::move(name), std::move(build)});
}

}  // namespace engine
