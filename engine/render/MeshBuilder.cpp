/*
 * Builds meshes out of simple shapes. Each shape method sets _center, emits vertices in local
 * space through Vertex() and joins them into triangles, which Tri() appends to the index list of
 * the current sub-mesh. Colour, sub-mesh and rotation are state that applies to the shapes added
 * after they are set and stays until changed. Build() then joins the per-sub-mesh lists into one
 * index array. Indices count from the start of the whole builder, so a shape notes the vertex
 * count as its base before adding a grid.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

MeshBuilder::MeshBuilder() : _subIndices(1) {}

MeshBuilder& MeshBuilder::SetColor(Color32 color) {
    _color = color;
    return *this;
}

MeshBuilder& MeshBuilder::SetSubMesh(int index) {
    _sub = index < 0 ? 0 : index;
    // Skipped numbers get empty lists: index 2 on a new builder makes three, so sub-mesh numbers
    // keep matching material slots.
    if (static_cast<int>(_subIndices.size()) <= _sub)
        _subIndices.resize(_sub + 1);
    return *this;
}

MeshBuilder& MeshBuilder::SetRotation(const Quaternion& rotation) {
    _rotation = rotation;
    return *this;
}

uint32_t MeshBuilder::Vertex(const Vector3& localPos, const Vector3& localNormal, Vector2 uv) {
    // The rotation turns a shape about its own centre; the centre itself is not rotated.
    _vertices.push_back(_center + _rotation * localPos);
    _normals.push_back((_rotation * localNormal).Normalized());
    _uv.push_back(uv);
    _colors.push_back(_color);
    return static_cast<uint32_t>(_vertices.size() - 1);
}

void MeshBuilder::Tri(uint32_t a, uint32_t b, uint32_t c) {
    // The cross product's length is twice the area, so the test below drops triangles whose
    // doubled area is under 1e-7.
    Vector3 face = Vector3::Cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
    if (face.SqrMagnitude() < 1e-14f)
        return;  // degenerate (poles, zero-size parts)
    Vector3 n = _normals[a] + _normals[b] + _normals[c];
    auto& out = _subIndices[_sub];
    // The winding is chosen so that the face points the same way as its vertex normals. Shapes may
    // therefore list corners in either direction, but must give outward normals.
    if (Vector3::Dot(face, n) >= 0) {
        out.insert(out.end(), {a, b, c});
    } else {
        out.insert(out.end(), {a, c, b});
    }
}

void MeshBuilder::FlatQuad(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3,
                           const Vector3& n) {
    // Each quad gets four vertices of its own, so neighbouring faces share no normals and edges
    // stay hard. The uv spans 0 to 1 whatever the size.
    uint32_t a = Vertex(p0, n, {0, 0}), b = Vertex(p1, n, {1, 0}), c = Vertex(p2, n, {1, 1}),
             d = Vertex(p3, n, {0, 1});
    Quad(a, b, c, d);
}

MeshBuilder& MeshBuilder::Box(const Vector3& center, const Vector3& size) {
    _center = center;
    Vector3 h = size * 0.5f;
    // +X, -X, +Y, -Y, +Z, -Z faces, corners listed around each face.
    FlatQuad({h.x, -h.y, -h.z}, {h.x, -h.y, h.z}, {h.x, h.y, h.z}, {h.x, h.y, -h.z}, {1, 0, 0});
    FlatQuad({-h.x, -h.y, h.z}, {-h.x, -h.y, -h.z}, {-h.x, h.y, -h.z}, {-h.x, h.y, h.z}, {-1, 0, 0});
    FlatQuad({-h.x, h.y, -h.z}, {h.x, h.y, -h.z}, {h.x, h.y, h.z}, {-h.x, h.y, h.z}, {0, 1, 0});
    FlatQuad({-h.x, -h.y, h.z}, {h.x, -h.y, h.z}, {h.x, -h.y, -h.z}, {-h.x, -h.y, -h.z}, {0, -1, 0});
    FlatQuad({h.x, -h.y, h.z}, {-h.x, -h.y, h.z}, {-h.x, h.y, h.z}, {h.x, h.y, h.z}, {0, 0, 1});
    FlatQuad({-h.x, -h.y, -h.z}, {h.x, -h.y, -h.z}, {h.x, h.y, -h.z}, {-h.x, h.y, -h.z}, {0, 0, -1});
    return *this;
}

MeshBuilder& MeshBuilder::RoundedBox(const Vector3& center, const Vector3& size, float radius, int segments) {
    _center = center;
    Vector3 h = size * 0.5f;
    // A radius above the smallest half-size would turn the inner box inside out and give
    // std::clamp a low bound above its high one.
    radius = std::min({radius, h.x, h.y, h.z});
    if (radius <= 1e-4f)
        return Box(center, size);
    Vector3 inner = h - Vector3{radius, radius, radius};
    int s = std::max(2, segments * 2);
    // Each face of a subdivided cube, pushed out to the rounded surface: a point's normal is its
    // direction from the nearest point of the inner box.
    struct Face {
        Vector3 n, u, v;
    };
    const Face faces[6] = {{{1, 0, 0}, {0, 0, 1}, {0, 1, 0}},  {{-1, 0, 0}, {0, 0, -1}, {0, 1, 0}},
                           {{0, 1, 0}, {1, 0, 0}, {0, 0, 1}},  {{0, -1, 0}, {1, 0, 0}, {0, 0, -1}},
                           {{0, 0, 1}, {-1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {1, 0, 0}, {0, 1, 0}}};
    for (const Face& f : faces) {
        uint32_t base = static_cast<uint32_t>(_vertices.size());
        for (int j = 0; j <= s; ++j)
            for (int i = 0; i <= s; ++i) {
                float a = -1.0f + 2.0f * i / s, b = -1.0f + 2.0f * j / s;
                // One component is always 1 or -1 before scaling, so p lies on the surface of the
                // sharp box.
                Vector3 p = Vector3::Scale(f.n + f.u * a + f.v * b, h);
                // For a cube of size 2 and radius 0.5 the inner box reaches 0.5: the corner p (1,
                // 1, 1) gives q (0.5, 0.5, 0.5) and lands at about 0.79 on each axis, while the
                // face centre (1, 0, 0) stays put.
                Vector3 q{std::clamp(p.x, -inner.x, inner.x), std::clamp(p.y, -inner.y, inner.y),
                          std::clamp(p.z, -inner.z, inner.z)};
                Vector3 n = (p - q).Normalized();
                // A unit normal has squared length 1, so a value this small means no direction was
                // found and the face's own is used.
                if (n.SqrMagnitude() < 0.5f)
                    n = f.n;
                Vertex(q + n * radius, n, {i / static_cast<float>(s), j / static_cast<float>(s)});
            }
        for (int j = 0; j < s; ++j)
            for (int i = 0; i < s; ++i) {
                uint32_t a = base + j * (s + 1) + i;
                Quad(a, a + 1, a + s + 2, a + s + 1);
            }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Cylinder(const Vector3& center, float radius, float height, int segments) {
    _center = center;
    segments = std::max(3, segments);
    float hh = height * 0.5f;
    uint32_t base = static_cast<uint32_t>(_vertices.size());
    // The last step repeats the first position with t = 1 instead of 0, so the texture does not
    // run backwards across the seam.
    for (int i = 0; i <= segments; ++i) {
        float t = static_cast<float>(i) / segments, a = t * 2.0f * Mathf::PI;
        Vector3 n{std::cos(a), 0, std::sin(a)};
        Vertex(n * radius + Vector3{0, -hh, 0}, n, {t, 0});
        Vertex(n * radius + Vector3{0, hh, 0}, n, {t, 1});
    }
    for (int i = 0; i < segments; ++i) {
        // Vertices come in bottom and top pairs: a and a + 1 are this step, a + 2 and a + 3 the
        // next.
        uint32_t a = base + i * 2;
        Quad(a, a + 2, a + 3, a + 1);
    }
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n{0, side, 0};
        // The caps repeat the rim with vertical normals, since sharing the side's vertices would
        // smooth the edge. Both use the same corner order and leave it to Tri() to turn the top
        // one.
        uint32_t c = Vertex({0, hh * side, 0}, n, {0.5f, 0.5f});
        uint32_t first = static_cast<uint32_t>(_vertices.size());
        for (int i = 0; i <= segments; ++i) {
            float a = static_cast<float>(i) / segments * 2.0f * Mathf::PI;
            Vertex({std::cos(a) * radius, hh * side, std::sin(a) * radius}, n,
                   {0.5f + std::cos(a) * 0.5f, 0.5f + std::sin(a) * 0.5f});
        }
        for (int i = 0; i < segments; ++i) Tri(c, first + i, first + i + 1);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Capsule(const Vector3& center, float radius, float height, int segments) {
    _center = center;
    segments = std::max(3, segments);
    // The height includes both round ends: height 2 and radius 0.5 leave 0.5 either side of the
    // centre. A height of at most twice the radius leaves 0, which makes a sphere.
    float straight = std::max(0.0f, height * 0.5f - radius);
    int half = std::max(2, segments / 4);
    // Rings from the bottom pole to the top pole; the two middle rings bound the straight part.
    std::vector<float> angles;
    // Angle 0 is listed twice, once per half, so the two equator rings can be moved apart. With 16
    // segments half is 4, which makes 10 rings.
    for (int r = 0; r <= half; ++r) angles.push_back(-Mathf::PI * 0.5f + Mathf::PI * 0.5f * r / half);
    for (int r = 0; r <= half; ++r) angles.push_back(Mathf::PI * 0.5f * r / half);
    uint32_t base = static_cast<uint32_t>(_vertices.size());
    int ringCount = static_cast<int>(angles.size());
    for (int r = 0; r < ringCount; ++r) {
        float phi = angles[r];
        float y = std::sin(phi) * radius + (r <= half ? -straight : straight);
        float rr = std::cos(phi) * radius;
        for (int i = 0; i <= segments; ++i) {
            float a = static_cast<float>(i) / segments * 2.0f * Mathf::PI;
            Vector3 n{std::cos(a) * std::cos(phi), std::sin(phi), std::sin(a) * std::cos(phi)};
            Vertex({std::cos(a) * rr, y, std::sin(a) * rr}, n,
                   {static_cast<float>(i) / segments, static_cast<float>(r) / (ringCount - 1)});
        }
    }
    for (int r = 0; r + 1 < ringCount; ++r)
        for (int i = 0; i < segments; ++i) {
            // A ring holds segments + 1 vertices because of the repeated seam, so adding that
            // number moves to the same column one ring up.
            uint32_t a = base + r * (segments + 1) + i;
            Quad(a, a + 1, a + segments + 2, a + segments + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Sphere(const Vector3& center, float radius, int segments, int rings) {
    _center = center;
    segments = std::max(3, segments);
    rings = std::max(2, rings);
    uint32_t base = static_cast<uint32_t>(_vertices.size());
    for (int r = 0; r <= rings; ++r) {
        // Rings run from the bottom pole at -90 degrees to the top pole at 90. Each pole is a
        // whole ring of coinciding vertices, and Tri() discards the triangles that collapse there.
        float phi = -Mathf::PI * 0.5f + Mathf::PI * r / rings;
        for (int i = 0; i <= segments; ++i) {
            float a = static_cast<float>(i) / segments * 2.0f * Mathf::PI;
            Vector3 n{std::cos(a) * std::cos(phi), std::sin(phi), std::sin(a) * std::cos(phi)};
            Vertex(n * radius, n, {static_cast<float>(i) / segments, static_cast<float>(r) / rings});
        }
    }
    for (int r = 0; r < rings; ++r)
        for (int i = 0; i < segments; ++i) {
            uint32_t a = base + r * (segments + 1) + i;
            Quad(a, a + 1, a + segments + 2, a + segments + 1);
        }
    return *this;
}

MeshBuilder& MeshBuilder::Wedge(const Vector3& center, const Vector3& size) {
    _center = center;
    Vector3 h = size * 0.5f;
    // The full-height side is at -Z and the top slopes down to the bottom edge at +Z.
    Vector3 bl{-h.x, -h.y, -h.z}, br{h.x, -h.y, -h.z}, fl{-h.x, -h.y, h.z}, fr{h.x, -h.y, h.z};
    Vector3 tl{-h.x, h.y, -h.z}, tr{h.x, h.y, -h.z};
    FlatQuad(fl, fr, br, bl, {0, -1, 0});
    FlatQuad(bl, br, tr, tl, {0, 0, -1});
    Vector3 slope = Vector3::Cross(tr - tl, fl - tl).Normalized();
    // For positive sizes this cross product points down and back, so it is flipped to face
    // outward: a size of 2 on each axis gives (0, -0.71, -0.71), then (0, 0.71, 0.71).
    if (slope.y < 0)
        slope = -slope;
    FlatQuad(tl, tr, fr, fl, slope);
    for (float side : {-1.0f, 1.0f}) {
        Vector3 n{side, 0, 0};
        uint32_t a = Vertex({side * h.x, -h.y, -h.z}, n, {0, 0});
        uint32_t b = Vertex({side * h.x, -h.y, h.z}, n, {1, 0});
        uint32_t c = Vertex({side * h.x, h.y, -h.z}, n, {0, 1});
        Tri(a, b, c);
    }
    return *this;
}

MeshBuilder& MeshBuilder::Plane(const Vector3& center, const Vector2& size) {
    _center = center;
    // The second size component is the depth along Z.
    float x = size.x * 0.5f, z = size.y * 0.5f;
    FlatQuad({-x, 0, -z}, {x, 0, -z}, {x, 0, z}, {-x, 0, z}, {0, 1, 0});
    return *this;
}

std::shared_ptr<Mesh> MeshBuilder::Build(std::string name) {
    auto mesh = std::make_shared<Mesh>(std::move(name));
    // The arrays are copied, so the builder keeps its contents and a later Build() would include
    // them again.
    mesh->vertices = _vertices;
    mesh->normals = _normals;
    mesh->uv = _uv;
    mesh->colors = _colors;
    for (auto& part : _subIndices) {
        // The start is the index count so far: lists of 36 and 12 indices become the ranges {0,
        // 36} and {36, 12}. Empty lists keep their place with a count of 0.
        SubMesh sm{static_cast<uint32_t>(mesh->indices.size()), static_cast<uint32_t>(part.size())};
        mesh->indices.insert(mesh->indices.end(), part.begin(), part.end());
        mesh->subMeshes.push_back(sm);
    }
    mesh->MarkChanged();
    return mesh;
}

}  // namespace engine
