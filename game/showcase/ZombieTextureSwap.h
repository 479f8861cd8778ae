#pragma once
// Dresses a showcase zombie in one of its skins. On the first frame every mesh gets texture 0 in its
// material's "_MainTex"; CycleTextures moves on to the next one (back to 0 after the last) on every
// mesh and logs the index.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"

class ZombieTextureSwap : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::MeshRenderer>> zombieMeshes;
    std::vector<std::shared_ptr<engine::Texture>> zombieTextures;
    int currentTexture = 0;

    void Start() override;
    void ResetZombieTextures();
    void CycleTextures();

private:
    void Apply();
};
