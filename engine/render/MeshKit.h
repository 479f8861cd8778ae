#pragma once
// Ready-made single-shape meshes, shared per shape and size (cached), for quick props and tests.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine::MeshKit {

std::shared_ptr<Mesh> Box(const Vector3& size = Vector3::one());
std::shared_ptr<Mesh> RoundedBox(const Vector3& size, float radius);
std::shared_ptr<Mesh> Cylinder(float radius = 0.5f, float height = 2.0f, int segments = 16);
std::shared_ptr<Mesh> Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16);
std::shared_ptr<Mesh> Sphere(float radius = 0.5f, int segments = 16, int rings = 12);
std::shared_ptr<Mesh> Wedge(const Vector3& size = Vector3::one());
std::shared_ptr<Mesh> Plane(const Vector2& size = {10, 10});
// Drops every cached mesh (tests).
void ClearCache();

}  // namespace engine::MeshKit
