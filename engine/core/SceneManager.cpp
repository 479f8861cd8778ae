/*
 * Keeps scene builders by name and owns two scenes, the active one and a persistent one, each made
 * on first use. LoadScene only records a name; ApplyPendingLoad later destroys the old scene's
 * objects, builds the new scene and announces it through sceneLoaded. LoadSceneNow runs both steps
 * in a row.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Registry() {
    static std::map<std::string, SceneManager::Builder, std::less<>> r;
    return r;
}
std::unique_ptr<Scene> g_active;
std::unique_ptr<Scene> g_persistent;
std::string g_pending;
bool g_hasPending = false;

void DestroyAllIn(Scene& s) {
    // The root list is read afresh each time round, because DestroyNow has to take the object out
    // of it for the loop to end.
    while (!s.roots().empty()) {
        GameObject* g = s.roots().front().get();
        World::DestroyNow(g);
    }
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return Registry().find(name) != Registry().end(); }

bool SceneManager::LoadScene(std::string_view name) {
    if (!HasScene(name)) {
        Log::Error("LoadScene: no scene named '{}'", name);
        return false;
    }
    g_pending = std::string(name);
    g_hasPending = true;
    return true;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
    if (!LoadScene(name)) return false;
    ApplyPendingLoad();
    return true;
}

Scene& SceneManager::GetActiveScene() {
    if (!g_active) g_active = std::make_unique<Scene>("");
    return *g_active;
}

const std::string& SceneManager::ActiveSceneName() { return GetActiveScene().name(); }

Scene& SceneManager::PersistentScene() {
    if (!g_persistent) g_persistent = std::make_unique<Scene>("DontDestroyOnLoad");
    return *g_persistent;
}

bool SceneManager::HasPendingLoad() { return g_hasPending; }

void SceneManager::ApplyPendingLoad() {
    if (!g_hasPending) return;
    // Cleared before the builder and the sceneLoaded handlers run, so a LoadScene call made by
    // them stays pending for the next call. The name is copied for the same reason: such a call
    // overwrites g_pending.
    g_hasPending = false;
    std::string name = g_pending;
    auto it = Registry().find(name);
    if (it == Registry().end()) return;
    if (g_active) {
        DestroyAllIn(*g_active);
        g_active.reset();
    }
    World::CompactBehaviours();
    // The new scene becomes active before its builder runs, so GetActiveScene already returns it
    // there.
    g_active = std::make_unique<Scene>(name);
    Builder builder = it->second;
    {
        World::ActivationBatch batch;
        builder(*g_active);
    }
    Log::Info("scene '{}' loaded", name);
    sceneLoaded.Invoke(*g_active);
}

void SceneManager::Reset() {
    // Both scenes lose their objects before either scene is freed. Registered builders are kept.
    if (g_active) DestroyAllIn(*g_active);
    if (g_persistent) DestroyAllIn(*g_persistent);
    World::ProcessDestroys();
    g_active.reset();
    g_persistent.reset();
    g_hasPending = false;
    World::CompactBehaviours();
    RoutineScheduler::Instance().Clear();
}

void DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    // A child brings its whole hierarchy along, since the root is what moves.
    GameObject* root = object->transform()->root()->gameObject();
    Scene& persistent = SceneManager::PersistentScene();
    if (root->scene() == &persistent) return;
    World::MoveToScene(root, persistent);
}

}  // namespace engine
