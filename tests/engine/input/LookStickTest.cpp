/*
 * Drives a LookStick with pointer events and checks both its own Value and the look value that
 * Input passes on. Most tests inject one event per frame through Pointer, as the stick reacts when
 * the frame runs. A pointer that goes down inside the area holds the stick until it goes up, and
 * the offset from the centre over the range gives the value. The remaining tests replace or cut
 * off that path with SetValue, a moving area, disabling, destruction and HoldLook.
 */
#include "engine/input/LookStick.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/engine/input/InputEvents.h"

namespace engine {
namespace {

// Wide enough for float rounding and for expected values written to five digits, such as 0.70711.
constexpr float kTolerance = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
}

// A stick over (100, 100)-(300, 300): centre (200, 200), full deflection 100 px away.
class LookStickTest : public test::InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        stick = GameObject::Create("stick")->AddComponent<LookStick>();
        stick->SetScreenRect({100, 100, 200, 200});
    }
    static void Pointer(int id, PointerEvent::Phase phase, Vector2 at) {
        Input::InjectPointer({id, phase, at});
        Frames(1);
    }
    // Belongs to its game object. After Destroy and a frame it must not be read, so the end of
    // that test asks Input instead.
    LookStick* stick = nullptr;
};

using Phase = PointerEvent::Phase;

TEST_F(LookStickTest, FingerDeflectsWithinTheUnitCircleAndSpringsBack) {
    struct Case {
        Phase phase;
        Vector2 at;
        Vector2 value;
    };
    // The cases form one gesture and need their order. (500, 500) is (3, 3) ranges from the centre
    // and is scaled back to length 1, giving 0.70711 on each axis.
    const Case cases[] = {
        {Phase::Down, {250, 200}, {0.5f, 0}},
        {Phase::Move, {200, 400}, {0, 1}},                // beyond the range: clamped
        {Phase::Move, {500, 500}, {0.70711f, 0.70711f}},  // outside the area, still held
        {Phase::Move, {150, 150}, {-0.5f, -0.5f}},
        {Phase::Up, {150, 150}, {0, 0}},
    };
    for (const Case& c : cases) {
        Pointer(3, c.phase, c.at);
        ExpectNear(stick->Value(), c.value);
        ExpectNear(Input::lookValue(), c.value);
    }
    EXPECT_FALSE(stick->IsHeld());
}

TEST_F(LookStickTest, RealFingerEventsReachTheStick) {
    // (0.15625, 0.8333) of the 1600 x 1200 drawable is (250, 200).
    Input::HandleEvent(test::FingerEvent(SDL_FINGERDOWN, 11, 250.0f / 1600.0f, 1.0f - 200.0f / 1200.0f));
    Frames(1);
    EXPECT_TRUE(stick->IsHeld());
    ExpectNear(stick->Value(), {0.5f, 0});
}

TEST_F(LookStickTest, OnlyTheFirstFingerInsideTheAreaHoldsIt) {
    Pointer(1, Phase::Down, {50, 50});  // outside
    EXPECT_FALSE(stick->IsHeld());
    // 50 of 100 pixels above the centre gives 0.5. Had the outside finger steered, its move to
    // (200, 100) would have given y = -1.
    Pointer(2, Phase::Down, {200, 250});
    Pointer(1, Phase::Move, {200, 100});  // the outside finger does not steer
    Pointer(4, Phase::Down, {120, 120});  // a second finger inside is ignored
    Pointer(4, Phase::Up, {120, 120});
    EXPECT_TRUE(stick->IsHeld());
    ExpectNear(stick->Value(), {0, 0.5f});
}

TEST_F(LookStickTest, SetValueHoldsUntilAFingerTakesOver) {
    // Limited axis by axis: x drops from 2 to 1 and y stays at -0.25. Scaling to the unit circle
    // would have changed both.
    stick->SetValue(2.0f, -0.25f);
    Frames(3);
    ExpectNear(stick->Value(), {1, -0.25f});
    // A press exactly on the centre is a deflection of zero, which still replaces the value that
    // was set.
    Pointer(1, Phase::Down, {200, 200});
    ExpectNear(stick->Value(), {0, 0});
}

TEST_F(LookStickTest, AreaFromACallbackFollowsLayoutChanges) {
    Rect area{0, 0, 100, 100};
    // The lambda captures area by reference, so the later assignment reaches the stick without
    // another call.
    stick->SetScreenRectSource([&area] { return area; });
    Pointer(1, Phase::Down, {250, 200});  // in the old fixed area only
    EXPECT_FALSE(stick->IsHeld());
    area = {200, 150, 100, 100};  // centre (250, 200), range 50
    // (275 - 250) / 50 = 0.5. The earlier press outside the area left nothing held, so the same
    // pointer id can press again.
    Pointer(1, Phase::Down, {275, 200});
    ExpectNear(stick->Value(), {0.5f, 0});
}

TEST_F(LookStickTest, TouchControlsOffReleaseTheStickUntilTheNextTouch) {
    Pointer(1, Phase::Down, {250, 200});
    Input::SetTouchControlsEnabled(false);
    Frames(1);
    EXPECT_FALSE(stick->IsHeld());
    EXPECT_EQ(Input::lookValue(), Vector2{});
    // A finger on the screen means touch play again: the controls come back and take it.
    Pointer(2, Phase::Down, {250, 200});
    EXPECT_TRUE(Input::touchControlsEnabled());
    EXPECT_TRUE(stick->IsHeld());
}

TEST_F(LookStickTest, DisabledOrDestroyedStickNoLongerFeedsTheLook) {
    Pointer(1, Phase::Down, {250, 200});
    stick->SetEnabled(false);
    // Reads zero at once, without a frame in between.
    EXPECT_EQ(stick->Value(), Vector2{});
    Pointer(1, Phase::Move, {300, 200});
    EXPECT_EQ(Input::lookValue(), Vector2{});

    stick->SetEnabled(true);
    // Pointer 1 was never lifted; a fresh press by another id takes the stick all the same.
    Pointer(2, Phase::Down, {300, 200});
    ExpectNear(Input::lookValue(), {1, 0});
    Destroy(stick->gameObject());
    Frames(1);
    EXPECT_EQ(Input::lookValue(), Vector2{});
    Pointer(3, Phase::Down, {300, 200});  // no dangling stick is reached
}

TEST_F(LookStickTest, HeldLookOverridesTheStickUntilReleased) {
    Pointer(1, Phase::Down, {250, 200});
    Input::HoldLook({-0.3f, 5});
    ExpectNear(Input::lookValue(), {-0.3f, 1});
    // A zero look ends the override, and the stick, still held at (250, 200), shows through again.
    Input::HoldLook({});
    ExpectNear(Input::lookValue(), {0.5f, 0});
}

}  // namespace
}  // namespace engine
