/*
 * Builds a camera rig from bare objects and checks which camera is shown, what it follows and when
 * the view is given back. The fixture wires the rig's public fields to new objects and then hides
 * everything, so each test starts with no camera up. A show call switches on the panel together
 * with one camera; the bullet camera takes itself down after its time, while the other views stay
 * until Hide is called.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/VirtualCamera.h"
#include "game/player/CameraRigManager.h"
#include "game/player/PlayerTimeHandle.h"
#include "tests/support/EngineTest.h"

namespace {

class CameraRigManagerTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        rig = engine::GameObject::Create("CameraRigManager")->AddComponent<CameraRigManager>();
        rig->Panel = engine::GameObject::Create("Panel", rig->transform());
        rig->CameraHostage = Camera("CameraHostage");
        rig->CameraHelicopter = Camera("CameraHelicopter");
        rig->CameraBullet = Camera("CameraBullet");
        // A plain object rather than a virtual camera, so the tests read its active flag directly
        // and not through Shown.
        rig->CameraHelicopterDeath = engine::GameObject::Create("CameraHelicopterDeath", rig->transform());
        // Must come after the fields above are wired. The bullet camera is refused while another
        // camera shows, so one left active here would spoil the first test.
        rig->Hide();
        target = engine::GameObject::Create("Target")->transform();
        Frames(1);
    }
    engine::VirtualCamera* Camera(const char* name) {
        return engine::GameObject::Create(name, rig->transform())->AddComponent<engine::VirtualCamera>();
    }
    static bool Shown(engine::Component* c) { return c->gameObject()->activeSelf(); }

    CameraRigManager* rig = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(CameraRigManagerTest, TheBulletCameraFollowsAndGivesTheViewBackAtNormalSpeed) {
    PlayerTimeHandle::Instance()->SlowMotion(0.1f);
    rig->ShowCameraBullet(target, 0.5f);
    EXPECT_TRUE(rig->Panel->activeSelf());
    EXPECT_TRUE(Shown(rig->CameraBullet));
    EXPECT_EQ(rig->CameraBullet->follow(), target);
    EXPECT_EQ(rig->CameraBullet->lookAt(), target);

    // Waits on the engine clock instead of counting frames, because the slow motion set above may
    // change how much time one frame adds. The checks at 0.45 and 0.55 bracket the requested 0.5
    // s.
    const double shownAt = engine::Time::timeAsDouble();
    while (engine::Time::timeAsDouble() < shownAt + 0.45) Frames(1);
    EXPECT_TRUE(Shown(rig->CameraBullet));
    while (engine::Time::timeAsDouble() < shownAt + 0.55) Frames(1);
    EXPECT_FALSE(Shown(rig->CameraBullet));
    EXPECT_FALSE(rig->Panel->activeSelf());
    // The test never ends its own slow motion, so the return to 1.0 has to come from the camera
    // hiding itself.
    EXPECT_FLOAT_EQ(PlayerTimeHandle::Instance()->TimeSlow(), 1.0f);
}

TEST_F(CameraRigManagerTest, TheBulletCameraIsRefusedWhileAnotherCameraShows) {
    rig->ShowCameraHostage(target);
    EXPECT_TRUE(Shown(rig->CameraHostage));
    rig->ShowCameraBullet(target, 0.5f);
    EXPECT_FALSE(Shown(rig->CameraBullet));
    // A refused call must not leave a hide routine behind either: it would switch off the panel
    // under the hostage camera half a second later.
    EXPECT_FALSE(rig->IsRoutineRunning("CameraBulletHideRoutine"));
    Seconds(1.0f);
    // Only the bullet camera hides itself.
    EXPECT_TRUE(Shown(rig->CameraHostage));
    EXPECT_TRUE(rig->Panel->activeSelf());
}

TEST_F(CameraRigManagerTest, TheHelicopterCameraStandsAtItsPlaceAndWatchesTheTarget) {
    engine::Transform* place = engine::GameObject::Create("Place")->transform();
    place->SetPosition({5, 6, 7});
    rig->ShowCameraHelicopter(place, target);
    EXPECT_EQ(rig->CameraHelicopter->transform()->position(), (engine::Vector3{5, 6, 7}));
    EXPECT_EQ(rig->CameraHelicopter->follow(), target);
    rig->ShowCameraHelicopterDeath();
    EXPECT_TRUE(rig->CameraHelicopterDeath->activeSelf());
    // A single Hide has to clear both helicopter views and the panel.
    rig->Hide();
    EXPECT_FALSE(Shown(rig->CameraHelicopter));
    EXPECT_FALSE(rig->CameraHelicopterDeath->activeSelf());
    EXPECT_FALSE(rig->Panel->activeSelf());
}

}  // namespace
