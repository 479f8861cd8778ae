#pragma once
// The scene controllers that SingletonGame<T>::Instance had to create because no scene made them:
// the names of the "(singleton) <T>" objects in the active and the persistent scene. A scene that
// builds what its paths of play ask for leaves this empty.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace test {

inline std::vector<std::string> MadeOnFirstUse() {
    std::vector<std::string> names;
    for (const engine::Scene* scene :
         {&engine::SceneManager::GetActiveScene(), &engine::SceneManager::PersistentScene()})
        for (const auto& root : scene->roots())
            if (root->name().starts_with("(singleton) "))
                names.push_back(root->name());
    return names;
}

}  // namespace test
