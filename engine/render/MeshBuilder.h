#pragma once
// Builds low-poly meshes out of primitive shapes, each placed by a centre and a rotation and painted
// with a vertex colour, into chosen sub-meshes (material slots). The city, cars, zombies, the girl,
// the helicopter, arms and guns are all made this way. Shapes are closed and wound so that their
// outside faces the viewer (see Tri()).
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    MeshBuilder();

    // Vertex colour of the shapes that follow (white by default; multiplied with the material colour).
    MeshBuilder& SetColor(Color32 color);
    MeshBuilder& SetColor(const Color& color) { return SetColor(Color32::From(color)); }
    // Material slot of the shapes that follow.
    MeshBuilder& SetSubMesh(int index);
    // Rotation applied to the shapes that follow, about their own centres.
    MeshBuilder& SetRotation(const Quaternion& rotation);

    MeshBuilder& Box(const Vector3& center, const Vector3& size);
    MeshBuilder& RoundedBox(const Vector3& center, const Vector3& size, float radius, int segments = 3);
    // Axis along Y.
    MeshBuilder& Cylinder(const Vector3& center, float radius, float height, int segments = 12);
    // Axis along Y; `height` is the full height including both caps.
    MeshBuilder& Capsule(const Vector3& center, float radius, float height, int segments = 12);
    MeshBuilder& Sphere(const Vector3& center, float radius, int segments = 12, int rings = 8);
    // A ramp: full height at the back (-Z), falling to nothing at the front (+Z).
    MeshBuilder& Wedge(const Vector3& center, const Vector3& size);
    // A flat rectangle in the XZ plane facing up.
    MeshBuilder& Plane(const Vector3& center, const Vector2& size);

    std::shared_ptr<Mesh> Build(std::string name);

private:
    uint32_t Vertex(const Vector3& localPos, const Vector3& localNormal, Vector2 uv);
    // Adds a triangle, flipping it if needed so that its outside (the side its vertex normals point
    // to) is the front face.
    void Tri(uint32_t a, uint32_t b, uint32_t c);
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Tri(a, b, c);
        Tri(a, c, d);
    }
    void FlatQuad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                  const Vector3& n);

    std::vector<Vector3> _vertices, _normals;
    std::vector<Vector2> _uv;
    std::vector<Color32> _colors;
    std::vector<std::vector<uint32_t>> _subIndices;
    Color32 _color{255, 255, 255, 255};
    int _sub = 0;
    Quaternion _rotation;
    Vector3 _center;
};

}  // namespace engine
