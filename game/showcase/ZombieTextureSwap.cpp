/*
 * Puts the texture at currentTexture on the meshes through Apply, which both the reset and the
 * cycling call after changing the index.
 */
#include "game/showcase/ZombieTextureSwap.h"

#include "engine/core/Log.h"
#include "engine/render/Material.h"

void ZombieTextureSwap::Start() {
    ResetZombieTextures();
}

void ZombieTextureSwap::ResetZombieTextures() {
    currentTexture = 0;
    Apply();
}

void ZombieTextureSwap::CycleTextures() {
    // Also keeps the modulo below from dividing by zero.
    if (zombieTextures.empty())
        return;
    currentTexture = (currentTexture + 1) % static_cast<int>(zombieTextures.size());
    Apply();
    engine::Log::Info("Swapping Zombie Textures; Current texture = {}", currentTexture);
}

void ZombieTextureSwap::Apply() {
    // The index is a public field and the texture list may be empty when Start runs, so it is
    // checked before use.
    if (currentTexture < 0 || currentTexture >= static_cast<int>(zombieTextures.size()))
        return;
    for (const auto& ref : zombieMeshes)
        if (engine::MeshRenderer* mesh = ref.Get())
            if (engine::Material* material = mesh->material())
                material->SetTexture("_MainTex", zombieTextures[currentTexture]);
}
