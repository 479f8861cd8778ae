#pragma once
// The registry of a scene's pools, by name. It is a service of its scene: the scene's content makes the
// pools and their templates (with preload counts) when it is built, and pools, copies and pending
// returns all go with the scene. Delayed returns are run once a frame after the routines, on game time.
//
//     auto& pools = PoolManager::Of(scene);
//     pools.CreatePool("Pools").AddTemplate(fxBlood, 10);
//     Transform* fx = PoolManager::Current().GetPool("Pools")->Spawn("FX_Blood", hit,
//     Quaternion::identity());
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/FrameHooks.h"
#include "engine/pool/SpawnPool.h"

namespace engine {

class Scene;

class PoolManager final : public FrameHooks {
public:
    explicit PoolManager(Scene& scene) : _scene(&scene) {}

    static PoolManager& Of(Scene& scene);
    // The active scene's.
    static PoolManager& Current();

    // The pool of that name, made (with its root object in this scene) if there is none yet.
    SpawnPool& CreatePool(std::string name);
    // Null when there is no pool of that name.
    SpawnPool* GetPool(std::string_view name) const;

    void OnAfterRoutines() override;

private:
    Scene* _scene;
    std::vector<std::unique_ptr<SpawnPool>> _pools;
};

}  // namespace engine
