/*
 * Makes the sound pool's player prefab, registers it as a template with the scene's pool manager,
 * and creates the sound manager object with its default clips.
 */
#include "game/sound/SoundSetup.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/pool/PoolManager.h"
#include "game/foundation/PoolUtils.h"

namespace SoundSetup {

const engine::PrefabRef& SoundPoolPrefab() {
    // Built on the first call and kept for the program's life, so every later call returns a
    // reference to the same prefab.
    static const engine::PrefabRef prefab =
        engine::MakePrefab(std::string(SoundManager::SoundPoolTemplate),
                           [](engine::GameObject& object) { object.AddComponent<engine::AudioSource>(); });
    return prefab;
}

void CreateSoundPool(engine::Scene& scene, int preload) {
    engine::PoolManager::Of(scene)
        .CreatePool(std::string(PoolUtils::SoundPool))
        .AddTemplate(SoundPoolPrefab(), preload);
}

SoundManager* CreateSoundManager() {
    auto* manager = engine::GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    manager->UseDefaultClips();
    return manager;
}

}  // namespace SoundSetup
