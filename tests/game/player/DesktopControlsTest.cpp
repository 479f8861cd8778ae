/*
 * Feeds SDL mouse and key events into the input layer and checks that the character, the on-screen
 * buttons and the pause call react to them. An event only changes the input state; the game acts
 * on it in the next frame, so nearly every Send is followed by a step. The last test follows the
 * capture of the mouse, which depends on the kind of input used last, on the time scale and on the
 * end of the level.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "game/player/ButtonAiming.h"
#include "game/player/ButtonGrenade.h"
#include "game/player/Crosshair.h"
#include "game/player/OutsideCalls.h"
#include "game/player/PlayerRotation.h"
#include "tests/engine/input/InputEvents.h"
#include "tests/game/player/RigScene.h"

namespace {

using engine::Input;
using engine::test::KeyEvent;
using engine::test::MouseButtonEvent;
using engine::test::MouseMotion;
using player_test::RigTest;

// Mouse, keyboard and controller play reach the same calls as the touch controls.
class DesktopControlsTest : public RigTest {
protected:
    // The buttons and the crosshair are put into the scene before any test spawns the rig.
    void SetUp() override {
        RigTest::SetUp();
        // Giving both sizes the same value keeps event positions and screen positions equal.
        Input::SetScreenSize({800, 600}, {800, 600});
        engine::GameObject::Create("ButtonAiming")->AddComponent<ButtonAiming>();
        engine::GameObject* crosshair = engine::GameObject::Create("Crosshair");
        crosshair->AddComponent<Crosshair>()->Icon =
            engine::GameObject::Create("Icon", crosshair->transform());
        grenades = engine::GameObject::Create("ButtonGrenade")->AddComponent<ButtonGrenade>();
        // Two grenades, so that one throw leaves a count of 1, which tells a single throw from
        // none or from two.
        grenades->NumberGrenade = 2;
    }
    static void Send(const SDL_Event& e) { Input::HandleEvent(e); }

    ButtonGrenade* grenades = nullptr;
};

TEST_F(DesktopControlsTest, TheMouseFiresAimsAndLooksAndTheKeysThrowAndPause) {
    SpawnRig();
    PastOpeningReload();

    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_RIGHT));
    Step64(1);
    EXPECT_TRUE(character->IsAiming());
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 400, 300, SDL_BUTTON_RIGHT));
    Step64(1);
    EXPECT_FALSE(character->IsAiming());

    // Taken before the press, since rounds may leave the gun during the frames that follow.
    const int rounds = Gun()->GetAmmunitionCurrent();
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 400, 300));
    Step64(1);
    EXPECT_TRUE(character->IsHoldFire());
    auto* look = character->GetComponent<PlayerRotation>();
    const float yaw = look->Yaw();
    Send(MouseMotion(440, 300, 40, 0));
    // Twelve frames give both the view time to turn and the gun time to fire, so the two are
    // checked from the same held button.
    Step64(12);
    EXPECT_GT(look->Yaw(), yaw) << "dragging with a button held turns the view";
    EXPECT_LT(Gun()->GetAmmunitionCurrent(), rounds);
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 440, 300));
    Step64(1);
    EXPECT_FALSE(character->IsHoldFire());

    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_G));
    Step64(1);
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_G));
    // The frame that saw the key go down already made the throw; the release sent after it has not
    // been stepped yet.
    EXPECT_EQ(grenades->NumberGrenade, 1);
    EXPECT_TRUE(character->Latches().throwingGrenade);

    int pauses = 0;
    const auto id = OutsideCalls::Pause.Subscribe([&] { ++pauses; });
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE));
    Step64(1);
    EXPECT_EQ(pauses, 1);
    // The callback holds a reference to a local counter, so it must be removed before the test
    // returns, or a later pause would write to a dead variable.
    OutsideCalls::Pause.Unsubscribe(id);
}

TEST_F(DesktopControlsTest, TheCharactersOwnActionsNeedTheCursorLocked) {
    SpawnRig();
    PastOpeningReload();
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_V));
    Step64(1);
    // The release matters: the second V further down has to count as a new press.
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_V));
    Step64(1);
    // The cursor starts unlocked, so the melee key does nothing until L has locked it.
    EXPECT_FALSE(character->Latches().meleeing);
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_L));
    Step64(1);
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_L));
    Step64(1);
    EXPECT_TRUE(character->IsCursorLocked());
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_V));
    Step64(1);
    EXPECT_TRUE(character->Latches().meleeing);
    Send(KeyEvent(SDL_KEYUP, SDL_SCANCODE_V));
    Send(KeyEvent(SDL_KEYDOWN, SDL_SCANCODE_W));
    Step64(1);
    EXPECT_EQ(character->GetInputMovement(), (engine::Vector2{0, 1}));
}

}  // namespace

namespace {

TEST_F(DesktopControlsTest, TheMouseIsCapturedWhileTheLevelRunsAndLetGoForPopupsAndTouch) {
    SpawnRig();
    // Spawning the rig is not enough; capture begins only once the mouse has moved.
    EXPECT_FALSE(Input::mouseCaptured());
    Send(MouseMotion(410, 300, 10, 0));
    Step64(2);
    EXPECT_TRUE(Input::mouseCaptured());
    // A captured click fires wherever the hidden pointer rests.
    Send(MouseButtonEvent(SDL_MOUSEBUTTONDOWN, 400, 300));
    Step64(1);
    EXPECT_TRUE(character->IsHoldFire());
    Send(MouseButtonEvent(SDL_MOUSEBUTTONUP, 400, 300));
    Step64(1);
    EXPECT_FALSE(character->IsHoldFire());

    // Paused: time stands still and the pointer is free for the popup.
    engine::Time::SetTimeScale(0.0f);
    Step64(1);
    // Frames still run at time scale zero, which is what lets the pointer be freed during a pause.
    EXPECT_FALSE(Input::mouseCaptured());
    engine::Time::SetTimeScale(1.0f);
    Step64(1);
    EXPECT_TRUE(Input::mouseCaptured());

    // A finger on the screen is touch play: no capture.
    Input::InjectPointer({1, engine::PointerEvent::Phase::Down, {100, 100}});
    Step64(1);
    EXPECT_FALSE(Input::mouseCaptured());
    Input::InjectPointer({1, engine::PointerEvent::Phase::Up, {100, 100}});
    // Lifting the finger is followed by mouse movement here, which brings play back to the mouse
    // and captures it again.
    Send(MouseMotion(420, 300, 10, 0));
    Step64(1);
    EXPECT_TRUE(Input::mouseCaptured());

    // The level's end lets go as well.
    GameSession::Current().IsEndGame = true;
    Step64(1);
    EXPECT_FALSE(Input::mouseCaptured());
}

}  // namespace
