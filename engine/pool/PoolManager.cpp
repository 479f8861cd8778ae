/*
 * Finds a scene's pools by scanning their list for a name, and once a frame passes the current
 * game time to each pool so that it can run its due returns.
 */
#include "engine/pool/PoolManager.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

PoolManager& PoolManager::Of(Scene& scene) {
    return scene.Service<PoolManager>();
}

PoolManager& PoolManager::Current() {
    return Of(SceneManager::GetActiveScene());
}

SpawnPool& PoolManager::CreatePool(std::string name) {
    if (SpawnPool* existing = GetPool(name))
        return *existing;
    // Each pool is allocated on its own, so references handed out earlier stay valid when the list
    // grows.
    _pools.push_back(std::make_unique<SpawnPool>(std::move(name), *_scene));
    SpawnPool& pool = *_pools.back();
    // Makes the root object now, not at the first copy.
    pool.root();
    return pool;
}

SpawnPool* PoolManager::GetPool(std::string_view name) const {
    for (const auto& p : _pools)
        if (p->name() == name)
            return p.get();
    return nullptr;
}

void PoolManager::OnAfterRoutines() {
    const double now = Time::timeAsDouble();
    // A return may create a pool (through a handler): walk by index.
    for (size_t i = 0; i < _pools.size(); ++i) _pools[i]->RunDueReturns(now);
}

}  // namespace engine
