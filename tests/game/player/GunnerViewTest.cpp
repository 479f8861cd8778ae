// The gunner's view from the helicopter door: the player's own helicopter covers little of the
// picture at the default view and at every limit of the look.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/helicopter/HellicopterController.h"
#include "game/player/PlayerRotation.h"
#include "game/scenes/OnScreenReport.h"
#include "game/templates/HelicopterTemplate.h"
#include "tests/game/player/RigScene.h"

namespace player_test {
namespace {

class GunnerViewTest : public RigTest {
protected:
    void SetUp() override {
        RigTest::SetUp();
        engine::Screen::SetSize(1280, 720);
    }
    // The helicopter of the game scene with the rig at its door, as the level starts it.
    void Board() {
        engine::GameObject* body = engine::GameObject::Create("Helicopter");
        body->transform()->SetPosition({0, 26, 0});
        GameManager::Helicopter = HelicopterTemplate::Build(*body);
        SpawnRig();
        character->transform()->SetParent(body->transform(), false);
        character->transform()->SetLocalPosition({-HelicopterTemplate::DoorEdge, 0, 0});
        look = character->GetComponent<PlayerRotation>();
        look->AnglePitch(false);
        Step64(2);
    }
    float Cover() const { return OnScreenReport::HelicopterCover(*character->GetCameraWorld()); }

    PlayerRotation* look = nullptr;
};

TEST_F(GunnerViewTest, TheOwnHelicopterStaysOutOfTheViewAtEveryLook) {
    Board();
    EXPECT_LE(Cover(), 0.15f);
    // Round the edges of the look's range, far enough at full deflection to reach every limit,
    // looking at the picture at every corner and halfway along every edge.
    const engine::Vector2 legs[] = {{1, 0}, {0, -1}, {-1, 0}, {0, 1}, {1, 0}};
    float worst = 0.0f;
    int limitsReached = 0;
    for (engine::Vector2 leg : legs) {
        for (int half = 0; half < 2; ++half) {
            engine::Input::HoldLook(leg);
            Seconds64(7.0f);
            worst = std::max(worst, Cover());
        }
        limitsReached += look->Yaw() == look->YawMax || look->Yaw() == look->YawMin ||
                         look->Pitch() == look->PitchMax || look->Pitch() == look->PitchMin;
    }
    EXPECT_EQ(limitsReached, 5);
    EXPECT_LE(worst, 0.25f);
}

}  // namespace
}  // namespace player_test
