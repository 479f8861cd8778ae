// The procedural shapes: right size, outside facing out, normals agreeing with the faces.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshKit.h"

namespace engine {
namespace {

// Builds each procedural shape through a factory and checks its bounds, the winding of its
// triangles and its shading normals, then checks that a mesh builder sorts parts into sub-meshes.
// One test body runs once per case in the table, so a new convex shape needs only a new row there.
// The checks use the centre of the bounds as a point inside the shape, which a hollow or concave
// shape would not satisfy.
struct ShapeCase {
    const char* name;
    std::function<std::shared_ptr<Mesh>()> make;
    Vector3 size;
};

class KitShape : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(KitShape, IsSizedAndWoundOutward) {
    auto mesh = GetParam().make();
    ASSERT_GT(mesh->triangleCount(), 0u);
    Vector3 size = mesh->bounds().Size();
    EXPECT_NEAR(size.x, GetParam().size.x, 1e-3f);
    EXPECT_NEAR(size.y, GetParam().size.y, 1e-3f);
    EXPECT_NEAR(size.z, GetParam().size.z, 1e-3f);
    const Vector3 centre = mesh->bounds().center;
    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        const Vector3 &pa = mesh->vertices[a], &pb = mesh->vertices[b], &pc = mesh->vertices[c];
        // The cross product's length is twice the triangle's area. A zero-area triangle gives a
        // zero vector, which the first check's small tolerance lets through but the strict second
        // check rejects.
        Vector3 face = Vector3::Cross(pb - pa, pc - pa);
        Vector3 mid = (pa + pb + pc) / 3.0f;
        // Convex shapes: every face's winding normal points away from the middle...
        ASSERT_GT(Vector3::Dot(face, mid - centre), -1e-6f) << "triangle " << i / 3;
        // ...and agrees with the shading normals.
        ASSERT_GT(Vector3::Dot(face, mesh->normals[a] + mesh->normals[b] + mesh->normals[c]), 0.0f);
    }
}

// Sizes are full extents: radius 0.5 becomes 1 across, and the capsule's height of 3 includes its
// round ends. The last argument names each test after its case, and googletest needs those names
// unique and made of plain letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Shapes, KitShape,
    ::testing::Values(ShapeCase{"Box",
                                [] {
                                    return MeshKit::Box({2, 3, 4});
                                },
                                {2, 3, 4}},
                      ShapeCase{"RoundedBox",
                                [] {
                                    return MeshKit::RoundedBox({2, 1, 1}, 0.25f);
                                },
                                {2, 1, 1}},
                      ShapeCase{"Cylinder", [] { return MeshKit::Cylinder(0.5f, 2, 16); }, {1, 2, 1}},
                      ShapeCase{"Capsule", [] { return MeshKit::Capsule(0.5f, 3, 16); }, {1, 3, 1}},
                      ShapeCase{"Sphere", [] { return MeshKit::Sphere(1, 16, 12); }, {2, 2, 2}},
                      ShapeCase{"Wedge",
                                [] {
                                    return MeshKit::Wedge({1, 2, 3});
                                },
                                {1, 2, 3}}),
    [](const ::testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(MeshBuilder, PartsGoToTheirSubMeshesWithTheirColoursAndPlacement) {
    MeshBuilder b;
    // The setters affect the parts added after them, so they must come before the Box call they
    // are meant for.
    b.SetColor(Color32(255, 0, 0)).Box({0, 1, 0}, {1, 1, 1});
    b.SetSubMesh(2)
        .SetColor(Color32(0, 0, 255))
        .SetRotation(Quaternion::Euler(0, 45, 0))
        .Box({5, 0, 0}, {1, 1, 1});
    auto mesh = b.Build("Prop");
    // The count runs up to the highest index used, so the skipped sub-mesh 1 exists with no
    // indices. A box has 6 faces of 2 triangles with 3 indices each, which makes 36.
    ASSERT_EQ(mesh->subMeshCount(), 3);
    EXPECT_EQ(mesh->subMesh(0).count, 36u);
    EXPECT_EQ(mesh->subMesh(1).count, 0u);
    EXPECT_EQ(mesh->subMesh(2).count, 36u);
    // The start is a position in the shared index array, so it has to go through an index to reach
    // a vertex colour.
    EXPECT_EQ(mesh->colors[mesh->indices[mesh->subMesh(2).start]], Color32(0, 0, 255));
    // The rotated box reaches sqrt(0.5) from its centre along X.
    EXPECT_NEAR(mesh->bounds().Max().x, 5 + std::sqrt(0.5f), 1e-4f);
    // The turned box is centred on y = 0 and a turn about Y keeps its height, so it reaches down
    // to -0.5; the other spans 0.5 to 1.5.
    EXPECT_NEAR(mesh->bounds().Min().y, -0.5f, 1e-4f);
    // This compares the pointers, not the contents, so changing one kit mesh changes it for each
    // holder of that same box.
    EXPECT_EQ(MeshKit::Box({1, 1, 1}), MeshKit::Box({1, 1, 1}));  // kit meshes are shared
}

}  // namespace
}  // namespace engine
