#pragma once
// Draws a mesh with one material per sub-mesh (the last material repeats for extra sub-meshes).
#include <memory>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {
public:
    MeshRenderer();
    ~MeshRenderer() override;

    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    // World-space bounding sphere (centre, radius), cached per transform change.
    void WorldSphere(Vector3& center, float& radius);

private:
    std::shared_ptr<Mesh> _mesh;
    const Mesh* _sphereMesh = nullptr;
    unsigned _sphereVersion = 0;
    Vector3 _sphereCenter;
    float _sphereRadius = 0;
};

}  // namespace engine
