/*
 * Computes bounds and normals for a mesh and uploads it to GL when it is bound. Bind() interleaves
 * the separate CPU arrays into one vertex buffer, and does so only when _uploadedVersion differs
 * from _version. MarkChanged() raises _version, so edits to the arrays reach the GPU only after
 * that call. The counters start at 0 and 1, which makes the first Bind() upload.
 */
#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>

namespace engine {

namespace {
struct PackedVertex {
    float position[3];
    float normal[3];
    float uv[2];
    uint8_t color[4];
};
}  // namespace

Mesh::Mesh(std::string name) : _name(std::move(name)) {}

Mesh::~Mesh() {
    GlDevice::DeleteVertexArray(_vao);
    GlDevice::DeleteBuffer(_vbo);
    GlDevice::DeleteBuffer(_ibo);
}

SubMesh Mesh::subMesh(int index) const {
    // Without sub-meshes the index is ignored and the whole index list is returned; otherwise an
    // index out of range gives an empty range that draws nothing.
    if (subMeshes.empty())
        return {0, static_cast<uint32_t>(indices.size())};
    if (index < 0 || index >= static_cast<int>(subMeshes.size()))
        return {};
    return subMeshes[index];
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        _bounds = {};
        return;
    }
    // Starting from a real vertex keeps the origin out of the box: x from 1 to 3 gives centre 2
    // and extent 1.
    Vector3 lo = vertices[0], hi = vertices[0];
    for (const Vector3& v : vertices) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    _bounds.center = (lo + hi) * 0.5f;
    _bounds.extents = (hi - lo) * 0.5f;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3{});
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        // The cross product is left unnormalized: its length is twice the triangle's area, so
        // larger triangles weigh more in the normal of a shared vertex.
        Vector3 n = Vector3::Cross(b - a, c - a);
        for (int k = 0; k < 3; ++k) normals[indices[i + k]] += n;
    }
    for (Vector3& n : normals) n.Normalize();
}

void Mesh::MarkChanged() {
    RecalculateBounds();
    ++_version;
}

bool Mesh::Bind() {
    if (!GlDevice::Available())
        return false;
    if (!_vao.Valid()) {
        // Names from an earlier context are dropped without deletion, and resetting
        // _uploadedVersion forces the data into the new buffers.
        _vao = _vbo = _ibo = {};
        unsigned gen = GlDevice::Generation();
        glGenVertexArrays(1, &_vao.id);
        glGenBuffers(1, &_vbo.id);
        glGenBuffers(1, &_ibo.id);
        _vao.generation = _vbo.generation = _ibo.generation = gen;
        _uploadedVersion = 0;
        glBindVertexArray(_vao.id);
        // The attribute pointers below record whichever array buffer is bound when they are set,
        // so this must come first.
        glBindBuffer(GL_ARRAY_BUFFER, _vbo.id);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _ibo.id);
        const GLsizei stride = sizeof(PackedVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, uv)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                              reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    } else {
        glBindVertexArray(_vao.id);
    }
    if (_uploadedVersion != _version) {
        std::vector<PackedVertex> packed(vertices.size());
        for (size_t i = 0; i < vertices.size(); ++i) {
            PackedVertex& p = packed[i];
            const Vector3& v = vertices[i];
            // Arrays shorter than the vertices are filled up: normals point up, uv is zero and
            // colour is white.
            Vector3 n = i < normals.size() ? normals[i] : Vector3::up();
            Vector2 t = i < uv.size() ? uv[i] : Vector2{};
            Color32 c = i < colors.size() ? colors[i] : Color32(255, 255, 255, 255);
            p = {{v.x, v.y, v.z}, {n.x, n.y, n.z}, {t.x, t.y}, {c.r, c.g, c.b, c.a}};
        }
        // The array buffer binding is not part of the vertex array, so it is bound again here; the
        // index buffer binding is, and came back with _vao.
        glBindBuffer(GL_ARRAY_BUFFER, _vbo.id);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                     packed.data(), GL_STATIC_DRAW);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        _uploadedVersion = _version;
    }
    return true;
}

}  // namespace engine
