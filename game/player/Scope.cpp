/*
 * Remembers the material in one slot of the mesh at Awake, then swaps that slot as aiming starts
 * and stops.
 */
#include "game/player/Scope.h"

void Scope::Awake() {
    MonoBase::Awake();
    if (!meshRenderer)
        return;
    const auto& materials = meshRenderer->sharedMaterials();
    if (materialIndex >= 0 && materialIndex < static_cast<int>(materials.size())) {
        materialDefault = materials[materialIndex];
    }
}

void Scope::OnAim() {
    SetMaterial(materialHidden);
}

void Scope::OnAimStop() {
    SetMaterial(materialDefault);
}

void Scope::SetMaterial(const std::shared_ptr<engine::Material>& material) {
    // With no hidden material, or no default found at Awake, the mesh is left as it is.
    if (!meshRenderer || !material)
        return;
    // This is a copy of the list, so the change shows once the whole list is handed back.
    auto materials = meshRenderer->sharedMaterials();
    if (materialIndex < 0 || materialIndex >= static_cast<int>(materials.size()))
        return;
    materials[materialIndex] = material;
    meshRenderer->SetSharedMaterials(std::move(materials));
}
