#pragma once
// Base of everything drawn in the world from a mesh or sprite: an enable switch, the materials (one
// per sub-mesh) and a tint. The tint multiplies the material colour per renderer, so thousands of
// objects can vary in colour and still share one material and one instanced draw.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Component {
public:
    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool isVisible() const { return _enabled && gameObject() && gameObject()->activeInHierarchy(); }

    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return _materials; }
    void SetSharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    std::shared_ptr<Material> sharedMaterial() const { return _materials.empty() ? nullptr : _materials[0]; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This renderer's own copies of its materials (made on first call), so edits stay local.
    const std::vector<std::shared_ptr<Material>>& materials();
    Material* material();

    const Color& tint() const { return _tint; }
    void SetTint(const Color& tint) { _tint = tint; }

protected:
    Renderer() = default;

private:
    bool _enabled = true;
    bool _ownsMaterials = false;
    std::vector<std::shared_ptr<Material>> _materials;
    Color _tint = Color::white();
};

}  // namespace engine
