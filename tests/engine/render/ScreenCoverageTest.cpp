// What a camera's picture holds of meshes, worked out from their triangles: projected boxes and the
// share of the screen a mesh covers, parts behind the eye included.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ScreenCoverage.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

class ScreenCoverageTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1280, 720);
        cam = GameObject::Create("Main Camera")->AddComponent<Camera>();
        cam->SetFieldOfView(60);
    }
    MeshRenderer* Box(const Vector3& at, const Vector3& size) {
        auto* r = GameObject::Create("Box")->AddComponent<MeshRenderer>();
        r->SetMesh(MeshKit::Box(size));
        r->transform()->SetPosition(at);
        return r;
    }
    // Half the height of the picture, in world units, at `depth`.
    static float HalfHeight(float depth) { return std::tan(30 * Mathf::Deg2Rad) * depth; }

    Camera* cam = nullptr;
};

TEST_F(ScreenCoverageTest, ABoxProjectsToItsRectangleFromTheTopLeft) {
    // Two units tall, 10 ahead and 3 up: 124.7 pixels tall, its centre above the screen's.
    const float pixelsPerUnit = 360.0f / HalfHeight(10);
    MeshRenderer* box = Box({0, 3, 10}, {2, 2, 0.001f});
    auto rect =
        ScreenCoverage::ProjectBox(*cam, box->transform()->localToWorldMatrix(), box->mesh()->bounds());
    ASSERT_TRUE(rect.has_value());
    EXPECT_NEAR(rect->height, 2 * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(rect->width, 2 * pixelsPerUnit, 0.5f);
    EXPECT_NEAR(rect->x + rect->width / 2, 640, 0.5f);
    EXPECT_NEAR(rect->y + rect->height / 2, 360 - 3 * pixelsPerUnit, 0.5f);

    MeshRenderer* behind = Box({0, 0, -10}, {2, 2, 2});
    EXPECT_FALSE(ScreenCoverage::ProjectBox(*cam, behind->transform()->localToWorldMatrix(),
                                            behind->mesh()->bounds()));
    MeshRenderer* aside = Box({100, 0, 10}, {2, 2, 2});
    EXPECT_FALSE(
        ScreenCoverage::ProjectBox(*cam, aside->transform()->localToWorldMatrix(), aside->mesh()->bounds()));
}

TEST_F(ScreenCoverageTest, AMeshCoversItsShareOfTheScreen) {
    // The right half of the picture at depth 10, a little wider and taller than the view.
    const float halfWidth = HalfHeight(10) * 16.0f / 9.0f;
    ScreenCoverage coverage(*cam, 320, 180);
    coverage.Add(*Box({halfWidth, 0, 10}, {2 * halfWidth, 4 * HalfHeight(10), 0.001f}));
    EXPECT_NEAR(coverage.Fraction(), 0.5f, 0.01f);
    EXPECT_TRUE(coverage.Covers({900, 100}));
    EXPECT_FALSE(coverage.Covers({300, 100}));
    EXPECT_FALSE(coverage.Covers({-5, 100}));
}

TEST_F(ScreenCoverageTest, AFloorReachingBehindTheEyeCoversTheLowerHalf) {
    // A floor one unit down from 50 behind to 50 ahead: the half below the horizon, less the strip
    // between its far edge and the horizon. Without clipping at the near plane, the corners behind
    // the eye would project onto the upper half.
    ScreenCoverage coverage(*cam, 320, 180);
    coverage.Add(*Box({0, -1, 0}, {100, 0.01f, 100}));
    const float strip = std::atan(1.0f / 50.0f) / (30 * Mathf::Deg2Rad) * 0.5f;
    EXPECT_NEAR(coverage.Fraction(), 0.5f - strip, 0.015f);
    EXPECT_FALSE(coverage.Covers({640, 200}));
    EXPECT_TRUE(coverage.Covers({640, 600}));
}

}  // namespace
}  // namespace engine::test
