// The virtual-camera rig takes over the main view and gives it back, blending both ways.
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/VirtualCamera.h"
#include "tests/support/EngineTest.h"

namespace engine::test {
namespace {

// Drives a camera, its CameraBrain and a virtual camera through whole frames and checks the
// resulting view. The brain picks the live virtual camera and overrides the view pose, while the
// camera's own transform stays put. A change of live camera takes effect on the next frame, so the
// tests run at least one frame after switching. The fixture supplies a player camera at (0, 1, 0)
// and a switched-off virtual camera that follows and looks at a target.
class VirtualCameras : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RenderSystem::Instance();
        GameObject* g = GameObject::Create("PlayerCamera");
        cam = g->AddComponent<Camera>();
        brain = g->AddComponent<CameraBrain>();
        brain->SetBlendTime(0.5f);
        g->transform()->SetPosition({0, 1, 0});
        // The brain gets a frame with nothing live. A virtual camera switched on later is then a
        // change to blend into, whereas one already live at a brain's first frame is cut to.
        Frames(1);
        target = GameObject::Create("Hostage");
        target->transform()->SetPosition({10, 0, 10});
        GameObject* v = GameObject::Create("CameraHostage");
        vcam = v->AddComponent<VirtualCamera>();
        vcam->SetFollow(target->transform());
        vcam->SetFollowOffset({0, 3, -5});
        vcam->SetLookAt(target->transform());
        vcam->SetFieldOfView(40);
        // Left off so that a test decides when the takeover starts.
        v->SetActive(false);
    }
    Camera* cam = nullptr;
    CameraBrain* brain = nullptr;
    VirtualCamera* vcam = nullptr;
    GameObject* target = nullptr;
};

TEST_F(VirtualCameras, TakesOverTheViewAndGivesItBack) {
    EXPECT_FALSE(cam->hasViewOverride());
    vcam->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), vcam);
    EXPECT_TRUE(brain->isBlending());
    // Half way (in time) the view is between the two poses; the camera's own transform never moves.
    Frames(14);
    // 15 frames of 1/60 s are 0.25 s of the 0.5 s blend. The wide range from 1 to 9 accepts an
    // eased curve as well as a straight one.
    Vector3 mid = cam->viewPosition();
    EXPECT_GT(mid.x, 1.0f);
    EXPECT_LT(mid.x, 9.0f);
    EXPECT_EQ(cam->transform()->position(), Vector3(0, 1, 0));
    Frames(30);
    EXPECT_FALSE(brain->isBlending());
    // Target (10, 0, 10) plus offset (0, 3, -5) gives (10, 3, 5). The direction from there back to
    // the target is (0, -3, 5), which the rotation check below uses.
    EXPECT_NEAR((cam->viewPosition() - Vector3{10, 3, 5}).Magnitude(), 0, 1e-4f);
    EXPECT_NEAR(cam->viewFieldOfView(), 40, 1e-4f);
    EXPECT_NEAR(Vector3::Dot(cam->viewRotation() * Vector3::forward(), (Vector3{0, -3, 5}).Normalized()), 1,
                1e-4f);
    // The follow target moves: the view follows it.
    target->transform()->SetPosition({20, 0, 10});
    Frames(1);
    EXPECT_NEAR(cam->viewPosition().x, 20, 1e-4f);

    vcam->gameObject()->SetActive(false);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), nullptr);
    EXPECT_TRUE(cam->hasViewOverride());  // blending back
    Frames(40);
    EXPECT_FALSE(cam->hasViewOverride());
    // With the override gone the view is the camera's own transform again, so the comparison can
    // be exact.
    EXPECT_EQ(cam->viewPosition(), Vector3(0, 1, 0));
    EXPECT_NEAR(cam->viewFieldOfView(), 60, 1e-4f);
}

TEST_F(VirtualCameras, HighestPriorityWinsThenTheLatestActivated) {
    GameObject* b = GameObject::Create("CameraBullet");
    auto* bullet = b->AddComponent<VirtualCamera>();
    b->transform()->SetPosition({-5, 0, 0});
    vcam->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), bullet);  // same priority, activated later (created active)
    vcam->gameObject()->SetActive(false);
    Frames(1);
    // Going off for a frame and on again makes this the latest activation, which settles the tie
    // between equal priorities.
    vcam->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), vcam);
    bullet->SetPriority(20);
    Frames(1);
    EXPECT_EQ(brain->activeVirtualCamera(), bullet);
}

TEST_F(VirtualCameras, ZeroBlendCutsAndALiveCameraAtStartCuts) {
    brain->SetBlendTime(0);
    vcam->gameObject()->SetActive(true);
    Frames(1);
    EXPECT_NEAR((cam->viewPosition() - Vector3{10, 3, 5}).Magnitude(), 0, 1e-4f);
    GameObject* g = GameObject::Create("Second");
    Camera* other = g->AddComponent<Camera>();
    // This brain keeps its default blend time. It still shows the full pose after one frame
    // because the virtual camera was live before the brain started.
    g->AddComponent<CameraBrain>();
    Frames(1);
    EXPECT_NEAR((other->viewPosition() - Vector3{10, 3, 5}).Magnitude(), 0, 1e-4f);
}

TEST_F(VirtualCameras, BlendRunsOnGameTime) {
    Time::SetTimeScale(0.5f);
    vcam->gameObject()->SetActive(true);
    Frames(31);  // 0.5 s of real time is 0.25 s of game time: still blending
    EXPECT_TRUE(brain->isBlending());
    // 62 frames at half speed are about 0.517 s of game time, just past the 0.5 s blend.
    Frames(31);
    EXPECT_FALSE(brain->isBlending());
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace engine::test
