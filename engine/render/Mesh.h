#pragma once
// Triangle mesh with several sub-meshes (one per material of its renderer). Vertex data stays on the
// CPU; the renderer uploads it on first draw after each MarkChanged().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Color32.h"
#include "engine/render/GlDevice.h"

namespace engine {

struct SubMesh {
    uint32_t start = 0;  // first index
    uint32_t count = 0;  // number of indices
};

class Mesh {
public:
    explicit Mesh(std::string name = {});
    ~Mesh();
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    const std::string& name() const { return _name; }
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uv;
    std::vector<Color32> colors;  // optional; white when empty
    std::vector<uint32_t> indices;
    std::vector<SubMesh> subMeshes;  // empty means one sub-mesh over all indices
    // A simpler stand-in (same sub-meshes), drawn in this mesh's place wherever its bounding sphere
    // spans fewer than `lodPixels` pixels on screen, where the two look the same; it may name one of
    // its own for smaller sizes still.
    std::shared_ptr<Mesh> lod;
    float lodPixels = 0;

    int subMeshCount() const { return subMeshes.empty() ? 1 : static_cast<int>(subMeshes.size()); }
    SubMesh subMesh(int index) const;
    const Bounds& bounds() const { return _bounds; }
    size_t triangleCount() const { return indices.size() / 3; }

    void RecalculateBounds();
    void RecalculateNormals();
    // Call after editing the arrays: recomputes the bounds and re-uploads on the next draw.
    void MarkChanged();

    // Renderer side: binds the vertex array (uploading if needed); false without a context.
    bool Bind();

private:
    std::string _name;
    Bounds _bounds;
    unsigned _version = 1, _uploadedVersion = 0;
    GlHandle _vao, _vbo, _ibo;
};

}  // namespace engine
