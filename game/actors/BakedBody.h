#pragma once
// Draws a baked vertex animation: the mesh animator on the same object says which pre-posed frame is
// due, and the renderer shows that frame's mesh. The frames are shared by every copy of a template.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace engine {
class Mesh;
class MeshAnimator;
class MeshRenderer;
}  // namespace engine

class BakedBody : public engine::Behaviour {
public:
    std::shared_ptr<const std::vector<std::shared_ptr<engine::Mesh>>> Frames;

    void Awake() override;
    void LateUpdate() override;

private:
    engine::Ref<engine::MeshAnimator> _animator;
    engine::Ref<engine::MeshRenderer> _renderer;
    int _shown = -1;
};
