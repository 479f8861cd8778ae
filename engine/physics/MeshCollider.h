#pragma once
#include <memory>

#include "engine/physics/Collider.h"

namespace engine {

// Triangles for level geometry. Static, or on a kinematic body only: a dynamic body with a mesh
// collider is made kinematic (logged), since a triangle soup has no volume to simulate.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    explicit MeshCollider(std::shared_ptr<const TriangleMesh> mesh) : _mesh(std::move(mesh)) {}

    const std::shared_ptr<const TriangleMesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<const TriangleMesh> mesh) {
        _mesh = std::move(mesh);
        ShapeChanged();
    }

    Shape shape() const override {
        Shape s;
        s.kind = Shape::Kind::Mesh;
        s.mesh = _mesh;
        return s;
    }

private:
    std::shared_ptr<const TriangleMesh> _mesh;
};

}  // namespace engine
