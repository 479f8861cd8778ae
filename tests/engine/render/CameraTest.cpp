// Camera projection in the engine's left-handed space and the screen queries built on it.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

// Checks that a camera turns world points into screen pixels and back, follows its transform,
// casts rays, and is found and ordered among other cameras. The fixture fixes a 1920 by 1080
// screen and a 60 degree field of view before each test, and the pixel values expected below rest
// on those two settings. The camera stays at its default pose, at the origin looking along +Z,
// unless a test moves it.
class CameraFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1920, 1080);
        GameObject* g = GameObject::Create("Main Camera");
        g->SetTag("MainCamera");
        cam = g->AddComponent<Camera>();
        cam->SetFieldOfView(60);
    }
    Camera* cam = nullptr;
};

TEST_F(CameraFixture, WorldPointsLandWhereTheyShould) {
    // The field of view is the full vertical angle, so half of it, 30 degrees, gives the half
    // height of the view: tan(30) * 10 is about 5.77 units at depth 10. Times 16/9 that is 10.26
    // units of half width.
    const float top = std::tan(30 * Mathf::Deg2Rad) * 10;
    struct Case {
        Vector3 world, screen;
    } cases[] = {
        {{0, 0, 10}, {960, 540, 10}},              // straight ahead: centre, 10 units deep
        {{0, top, 10}, {960, 1080, 10}},           // top edge of a 60 degree view
        {{top * 16 / 9, 0, 10}, {1920, 540, 10}},  // +X is to the right
        {{-top * 16 / 9, -top, 10}, {0, 0, 10}},   // bottom-left corner
    };
    for (const Case& c : cases) {
        Vector3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 0.05f);
        EXPECT_NEAR(s.y, c.screen.y, 0.05f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        Vector3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR((back - c.world).Magnitude(), 0, 1e-3f);
    }
    EXPECT_LT(cam->WorldToScreenPoint({0, 0, -5}).z, 0);  // behind the camera
}

TEST_F(CameraFixture, FollowsItsTransformAndCastsRays) {
    cam->transform()->SetPosition({10, 2, 0});
    // Turning 90 degrees about Y swings the view from +Z to +X, so (20, 2, 0) lies 10 units
    // straight ahead of the eye at (10, 2, 0) and lands mid-screen.
    cam->transform()->SetEulerAngles({0, 90, 0});  // facing +X
    Vector3 s = cam->WorldToScreenPoint({20, 2, 0});
    EXPECT_NEAR(s.x, 960, 0.05f);
    EXPECT_NEAR(s.z, 10, 1e-4f);
    Ray r = cam->ScreenPointToRay({960, 540, 0});
    EXPECT_NEAR(Vector3::Dot(r.direction, {1, 0, 0}), 1, 1e-5f);
    // The ray starts on the near plane rather than at the eye.
    EXPECT_NEAR(r.origin.x, 10 + cam->nearClipPlane(), 1e-4f);
}

TEST_F(CameraFixture, ProjectionMapsNearAndFarToGlDepth) {
    Matrix4x4 p = Camera::Perspective(60, 16.0f / 9, 0.5f, 100);
    Vector4 n = p * Vector4{0, 0, 0.5f, 1}, f = p * Vector4{0, 0, 100, 1};
    EXPECT_NEAR(n.z / n.w, -1, 1e-5f);
    EXPECT_NEAR(f.z / f.w, 1, 1e-5f);
}

TEST_F(CameraFixture, MainIsTheTaggedCameraAndCamerasSortByDepth) {
    GameObject* arms = GameObject::Create("Arms Camera");
    Camera* second = arms->AddComponent<Camera>();
    second->SetDepth(1);
    EXPECT_EQ(Camera::main(), cam);
    std::vector<Camera*> all;
    Camera::GetAllCameras(all);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], cam);
    // With the tagged camera inactive, main falls back to the remaining one although that has no
    // tag.
    cam->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), second);
}

}  // namespace
}  // namespace engine::test
