#pragma once
// Scenes registered by name with a builder. LoadScene replaces the active scene at the end of the
// frame (phase 6); objects marked DontDestroyOnLoad live in a persistent scene that is never unloaded.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace engine {

class Scene;

class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);
    // Asks for the scene to be loaded at the end of this frame; an unknown name is a logged error.
    static bool LoadScene(std::string_view name);
    // Loads a scene at once (start-up, tests); runs the builder and the new objects' Awake/OnEnable.
    static bool LoadSceneNow(std::string_view name);
    static Scene& GetActiveScene();
    static const std::string& ActiveSceneName();
    static Scene& PersistentScene();
    static bool HasPendingLoad();
    // Main loop phase 6.
    static void ApplyPendingLoad();
    // Destroys every scene and object (tests, shutdown) and leaves an empty active scene.
    static void Reset();

    static inline Event<Scene&> sceneLoaded;
};

// Moves a root object into the persistent scene.
class GameObject;
void DontDestroyOnLoad(GameObject* object);

}  // namespace engine
