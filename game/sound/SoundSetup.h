#pragma once
// Scene content of the sound: the sound manager with the synthesized clips, and the sound pool with
// its player template.
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "game/sound/SoundManager.h"

namespace SoundSetup {

// Copies preloaded into the sound pool: enough for the busiest burst of fire without growing.
inline constexpr int PoolPreload = 16;

// "sound_pool": an object with one audio source.
const engine::PrefabRef& SoundPoolPrefab();
// The scene's "Pool_Sound" with the player template.
void CreateSoundPool(engine::Scene& scene, int preload = PoolPreload);
// A "SoundManager" object at the top of the active scene, holding the synthesized clips.
SoundManager* CreateSoundManager();

}  // namespace SoundSetup
