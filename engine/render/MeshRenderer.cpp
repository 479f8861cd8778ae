/*
 * Enters each mesh renderer in the list the render system walks and works out the bounding sphere
 * used to cull it.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/ComponentList.h"

namespace engine {

MeshRenderer::MeshRenderer() {
    ComponentList<MeshRenderer>::Add(this);
}
MeshRenderer::~MeshRenderer() {
    ComponentList<MeshRenderer>::Remove(this);
}

// Recomputed only when the transform's version or the mesh pointer differs from the stored pair.
void MeshRenderer::WorldSphere(Vector3& center, float& radius) {
    Transform* t = transform();
    unsigned v = t->version();
    if (v != _sphereVersion || _sphereMesh != _mesh.get()) {
        const Matrix4x4& m = t->localToWorldMatrix();
        const Bounds& b = _mesh ? _mesh->bounds() : Bounds{};
        _sphereCenter = m.MultiplyPoint(b.center);
        Vector3 s = t->lossyScale();
        // The largest axis scale keeps the sphere around the mesh under uneven scaling: extents
        // (1, 1, 1) scaled by (1, 3, 2) give 1.732 * 3 = 5.196.
        float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
        _sphereRadius = b.extents.Magnitude() * scale;
        _sphereVersion = v;
        _sphereMesh = _mesh.get();
    }
    center = _sphereCenter;
    radius = _sphereRadius;
}

}  // namespace engine
