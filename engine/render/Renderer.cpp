/*
 * Keeps a renderer's material list shared with others until materials() or material() asks for
 * private copies, and goes back to sharing whenever a setter runs.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    _materials = std::move(materials);
    _ownsMaterials = false;
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (_materials.empty()) {
        _materials.push_back(std::move(material));
    } else {
        _materials[0] = std::move(material);
    }
    // One flag covers the whole list, so the next materials() call clones every non-null entry
    // again.
    _ownsMaterials = false;
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    if (!_ownsMaterials) {
        for (auto& m : _materials)
            if (m)
                m = m->Clone();
        _ownsMaterials = true;
    }
    return _materials;
}

Material* Renderer::material() {
    auto& list = materials();
    return list.empty() ? nullptr : list[0].get();
}

}  // namespace engine
