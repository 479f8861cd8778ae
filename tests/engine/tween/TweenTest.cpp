/*
 * Runs tweens on a simulated clock and checks values, callbacks and handle states at exact frames.
 * A frame lasts 1/60 s, so a tween of one second needs Frames(60), and the expected values follow
 * from the frames counted so far. Most cases animate a Transform or a Gauge, change the tween
 * through its handle, then step the clock again. TweenManager is shared by the tests, so the
 * fixture kills leftover tweens and resets the default ease around them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenTestSupport.h"

namespace engine {
namespace {

using test::TweenTest;

// A value the generic tweens write into, owned by a component so tweens can die with it.
class Gauge : public Behaviour {
public:
    float value = 0;
};

// The lambdas hold a bare pointer to the gauge. Passing g as the last argument makes it the
// tween's target, so the tween dies with the component and the pointer is not used afterwards.
Tween TweenGauge(Gauge* g, float to, float duration) {
    return Tweens::To([g] { return g->value; }, [g](float v) { g->value = v; }, to, duration, g);
}

// Linear motion makes the frames easy to check: 30 of 60 frames give x = 5, and 59 frames still
// fall short of 10. The 60th must land on the target exactly, hence the plain equality there
// instead of a tolerance.
TEST_F(TweenTest, EndsExactlyOnTheFrameItsDurationIsUsedUpAndCompletesOnce) {
    Transform* t = GameObject::Create("Mover")->transform();
    int completed = 0;
    long completedFrame = 0;
    Tween tw = Tweens::Move(t, {10, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
        completedFrame = Time::frameCount();
    });
    Frames(30);
    EXPECT_NEAR(t->position().x, 5.0f, 1e-4f);
    Frames(29);
    EXPECT_LT(t->position().x, 10.0f);
    EXPECT_TRUE(tw.IsPlaying());
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(completedFrame, 60);
    EXPECT_EQ(t->position(), Vector3(10, 0, 0));
    EXPECT_FALSE(tw.IsActive());  // auto-kill
    // Extra frames after the end would expose a second completion or a tween still held by the
    // manager.
    Frames(10);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, DefaultEaseIsOutQuadAndCanBeChangedForNewTweens) {
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    TweenGauge(g, 1.0f, 1.0f);
    Frames(30);
    // OutQuad half way is 1 - 0.5 * 0.5 = 0.75; InQuad below gives 0.5 * 0.5 = 0.25. Neither tween
    // sets an ease, so the values show which default it was given.
    EXPECT_NEAR(g->value, 0.75f, 1e-4f);

    TweenManager::Instance().SetDefaultEase(Ease::InQuad);
    auto* h = GameObject::Create("H")->AddComponent<Gauge>();
    TweenGauge(h, 1.0f, 1.0f);
    Frames(30);
    EXPECT_NEAR(h->value, 0.25f, 1e-4f);
}

// Starts a tween and a routine wait of the same length in its third Update.
class RaceStarter : public Behaviour {
public:
    void Update() override {
        // The counter keeps rising past 3, so the tween and the routine are started once only.
        if (++_updates != 3)
            return;
        Tweens::Delay(0.5f, [this] { tweenFrame = Time::frameCount(); });
        StartRoutine(Wait());
    }
    long tweenFrame = 0, routineFrame = 0;

private:
    Routine Wait() {
        co_await WaitForSeconds(0.5f);
        routineFrame = Time::frameCount();
    }
    int _updates = 0;
};

TEST_F(TweenTest, ATweenMadeInAnUpdateEndsOnTheSameFrameAsARoutineWaitOfTheSameLength) {
    auto* r = GameObject::Create("Race")->AddComponent<RaceStarter>();
    Frames(40);
    // Both start in frame 3 and last 0.5 s, which is 30 frames, so both finish in frame 33. A
    // tween that also counted the frame it was made in would finish one frame early.
    EXPECT_EQ(r->tweenFrame, 33);
    EXPECT_EQ(r->routineFrame, 33);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueIsReadWhenTheDelayEnds) {
    Transform* t = GameObject::Create("Mover")->transform();
    int completed = 0;
    Tweens::MoveX(t, 10.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    Frames(10);
    // Exactly zero, because a tween writes nothing while its delay runs.
    EXPECT_EQ(t->position().x, 0.0f);
    t->SetPosition({4, 2, 0});  // moved by someone else during the delay
    Frames(20);                 // 0.5 s: the delay is over, the start is read
    EXPECT_NEAR(t->position().x, 4.0f, 1e-4f);
    Frames(30);
    // Half way from the start read after the delay: 4 + (10 - 4) * 0.5 = 7. A start read at
    // creation would give 5.
    EXPECT_NEAR(t->position().x, 7.0f, 1e-4f);
    EXPECT_EQ(t->position().y, 2.0f);  // an axis tween leaves the other axes alone
    // Delay and duration add up: 30 + 60 frames, so frame 89 is still short of the end and frame
    // 90 completes.
    Frames(29);
    EXPECT_EQ(completed, 0);
    Frames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t->position().x, 10.0f);
}

TEST_F(TweenTest, ATweenStartedByACompletionBeginsOnTheNextFrame) {
    // Fade in over 1 s, then out over 1 s after 0.5 s: 2.5 s in all.
    auto* g = GameObject::Create("Fade")->AddComponent<Gauge>();
    // The fade in ends in frame 60, the delay runs to frame 90 and the fade out to frame 150. If
    // the new tween were advanced in the frame that created it, the end would come at 149.
    long outDone = 0;
    TweenGauge(g, 1.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] {
        TweenGauge(g, 0.0f, 1.0f).SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] {
            outDone = Time::frameCount();
        });
    });
    Frames(60);
    EXPECT_EQ(g->value, 1.0f);
    Frames(60);
    // Frame 120 is 30 frames into the fade out, after its 30 frames of delay.
    EXPECT_NEAR(g->value, 0.5f, 1e-4f);
    Frames(40);
    EXPECT_EQ(outDone, 150);
    EXPECT_EQ(g->value, 0.0f);
}

// Two yoyo loops are one leg out and one leg back, so the value ends at 0, not at the target. The
// step callback runs at the end of each loop, including the last, where the completion callback
// runs too.
TEST_F(TweenTest, LoopsRestartAndYoyoWithAStepCallbackPerLoop) {
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    int steps = 0, completed = 0;
    TweenGauge(g, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    Frames(60);
    EXPECT_NEAR(g->value, 1.0f, 1e-5f);
    EXPECT_EQ(steps, 1);
    Frames(30);
    EXPECT_NEAR(g->value, 0.5f, 1e-4f);  // on the way back
    Frames(30);
    EXPECT_EQ(g->value, 0.0f);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(completed, 1);

    auto* h = GameObject::Create("H")->AddComponent<Gauge>();
    steps = completed = 0;
    TweenGauge(h, 1.0f, 1.0f)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Restart)
        .OnStepComplete([&] { ++steps; })
        .OnComplete([&] { ++completed; });
    // 75 frames are one loop and a quarter: a restarting loop is at 0.25 again, with one step
    // counted. The next 105 frames bring the total to 180, the end of the third loop.
    Frames(75);
    EXPECT_NEAR(h->value, 0.25f, 1e-4f);
    EXPECT_EQ(steps, 1);
    Frames(105);
    EXPECT_EQ(h->value, 1.0f);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, AnEndlessYoyoPulseRunsUntilKilledAndCanBeReplayed) {
    Transform* slot = GameObject::Create("Slot")->transform();
    Tween pulse = Tweens::Scale(slot, 1.1f, 0.4f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    // A leg of 0.4 s takes 24 frames. After ten legs the pulse is back at scale 1 and going
    // forward, so half a leg more gives 1 + 0.1 * 0.5 = 1.05.
    Frames(24 * 10 + 12);  // ten legs and a half
    EXPECT_NEAR(slot->localScale().x, 1.05f, 1e-4f);
    EXPECT_TRUE(pulse.IsPlaying());

    pulse.Restart();
    // Restart writes the start value at once, without waiting for a frame.
    EXPECT_EQ(slot->localScale(), Vector3::one());
    Frames(12);
    EXPECT_NEAR(slot->localScale().y, 1.05f, 1e-4f);

    pulse.Complete();  // an endless tween completes at the far end of its forward leg
    EXPECT_NEAR(slot->localScale().z, 1.1f, 1e-5f);
    EXPECT_FALSE(pulse.IsActive());
}

TEST_F(TweenTest, PlaysBackwardsToTheStartWithoutCompletingAgain) {
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    int completed = 0, rewound = 0;
    // Without SetAutoKill(false) the handle would go inactive on completion and could not be
    // played backwards.
    Tween tw = TweenGauge(g, 1.0f, 1.0f)
                   .SetEase(Ease::Linear)
                   .SetAutoKill(false)
                   .OnComplete([&] { ++completed; })
                   .OnRewind([&] { ++rewound; });
    Frames(60);
    EXPECT_TRUE(tw.IsActive());
    EXPECT_TRUE(tw.IsComplete());
    EXPECT_FALSE(tw.IsPlaying());

    tw.PlayBackwards();
    EXPECT_TRUE(tw.IsBackwards());
    Frames(15);
    EXPECT_NEAR(g->value, 0.75f, 1e-4f);
    tw.PlayForward();  // turn round half way back
    // The 15 frames back left the value at 0.75, so 15 forward reach the end again. That counts as
    // a second completion.
    Frames(15);
    EXPECT_EQ(g->value, 1.0f);
    EXPECT_EQ(completed, 2);

    tw.PlayBackwards();
    Frames(60);
    EXPECT_EQ(g->value, 0.0f);
    // Arriving at the start calls OnRewind and not OnComplete. The tween then stops but stays
    // active, and further frames leave the value at 0.
    EXPECT_EQ(rewound, 1);
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(tw.IsPlaying());
    EXPECT_TRUE(tw.IsActive());
    Frames(5);
    EXPECT_EQ(g->value, 0.0f);
}

TEST_F(TweenTest, PauseHoldsTheValueAndPlayResumes) {
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    Tween tw = TweenGauge(g, 1.0f, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    tw.Pause();
    EXPECT_FALSE(tw.IsPlaying());
    // Paused frames do not count towards the duration: 30 before and 30 after the pause make up
    // the full second.
    Frames(30);
    EXPECT_NEAR(g->value, 0.5f, 1e-4f);
    tw.Play();
    Frames(30);
    EXPECT_EQ(g->value, 1.0f);
    EXPECT_FALSE(tw.IsActive());
}

TEST_F(TweenTest, DestroyingTheTargetKillsItsTweensSilently) {
    GameObject* mover = GameObject::Create("Mover");
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    int callbacks = 0;
    Tween move = Tweens::Move(mover->transform(), {5, 0, 0}, 1.0f).OnUpdate([&] { ++callbacks; });
    Tween fade = TweenGauge(g, 1.0f, 1.0f).OnComplete([&] { ++callbacks; });
    Frames(10);
    callbacks = 0;
    Destroy(mover);
    Destroy(g->gameObject());
    Frames(1);  // destruction happens at the end of this frame; the tweens still ran in it
    // Cleared again because the move's OnUpdate could still count during the frame in which its
    // target was destroyed. From here on no callback may run.
    callbacks = 0;
    Frames(60);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    move.Complete();  // handles to dead tweens do nothing
    // The true asks for completion, yet a dead tween must not call its callback even then.
    fade.Kill(true);
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, KillByTargetWithOrWithoutCompletingLeavesOtherTargetsAlone) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    int completed = 0;
    Tweens::Move(a->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tweens::Scale(a->transform(), 2.0f, 1.0f).OnComplete([&] { ++completed; });
    Tween other = Tweens::Move(b->transform(), {4, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Frames(15);

    // Killing by the game object finds the tweens of its transform.
    EXPECT_TRUE(Tweens::IsTweening(a));
    // The result is the number of tweens killed, here the move and the scale. With true they jump
    // to their end values and call OnComplete before they go.
    EXPECT_EQ(Tweens::Kill(a, true), 2);
    EXPECT_EQ(a->transform()->position(), Vector3(4, 0, 0));
    EXPECT_EQ(a->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(completed, 2);
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(other.IsPlaying());

    const float x = b->transform()->position().x;
    // Without the flag the value stays where the tween left it and no completion is reported.
    EXPECT_EQ(Tweens::Kill(b->transform()), 1);
    Frames(60);
    EXPECT_EQ(b->transform()->position().x, x);
    EXPECT_EQ(completed, 2);
}

TEST_F(TweenTest, TimeScaleZeroFreezesScaledTweensButNotIndependentOnes) {
    auto* scaled = GameObject::Create("S")->AddComponent<Gauge>();
    auto* independent = GameObject::Create("I")->AddComponent<Gauge>();
    Tween s = TweenGauge(scaled, 1.0f, 1.0f).SetEase(Ease::Linear);
    int independentDone = 0;
    // SetUpdate(true) makes this tween run on unscaled time. Its 15 + 45 frames make one second
    // although the time scale is zero for the last 45.
    TweenGauge(independent, 1.0f, 1.0f).SetEase(Ease::Linear).SetUpdate(true).OnComplete([&] {
        ++independentDone;
    });
    Frames(15);
    Time::SetTimeScale(0.0f);
    Frames(45);
    EXPECT_NEAR(scaled->value, 0.25f, 1e-4f);
    EXPECT_EQ(independentDone, 1);
    EXPECT_TRUE(s.IsPlaying());

    Time::SetTimeScale(0.5f);  // the remaining 0.75 s of game time take 1.5 s
    // At half speed the remaining 0.75 s need 90 frames, so the tween must live through 89 and end
    // on the next.
    Frames(89);
    EXPECT_TRUE(s.IsActive());
    Frames(1);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(scaled->value, 1.0f);
}

TEST_F(TweenTest, RotationsTakeTheShortWayOrSpinByTheNumbers) {
    Transform* gear = GameObject::Create("Gear")->transform();
    Transform* wheel = GameObject::Create("Wheel")->transform();
    Transform* parent = GameObject::Create("Parent")->transform();
    Transform* child = GameObject::Create("Child", parent)->transform();
    parent->SetRotation(Quaternion::Euler(0, 90, 0));

    // FastBeyond360 interpolates the angles as numbers, so the gear passes 90 degrees on its way
    // to 180 and the wheel makes a full turn, through 180 and back to identity.
    Tweens::LocalRotate(gear, {0, 0, 180}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::Rotate(wheel, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
    Tweens::Rotate(child, {0, 0, 0}, 1.0f).SetEase(Ease::Linear);  // world rotation back to identity
    Frames(30);
    EXPECT_LT(Quaternion::Angle(gear->localRotation(), Quaternion::Euler(0, 0, 90)), 0.05f);
    EXPECT_LT(Quaternion::Angle(wheel->rotation(), Quaternion::Euler(0, 0, 180)), 0.05f);
    // The child starts with its parent's 90 degree yaw, so half way to world identity is 45. At
    // the end its local rotation must be -90 to cancel the parent.
    EXPECT_LT(Quaternion::Angle(child->rotation(), Quaternion::Euler(0, 45, 0)), 0.05f);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(gear->localRotation(), Quaternion::Euler(0, 0, 180)), 0.05f);
    EXPECT_LT(Quaternion::Angle(wheel->rotation(), Quaternion::identity()), 0.05f);
    EXPECT_LT(Quaternion::Angle(child->rotation(), Quaternion::identity()), 0.05f);
    EXPECT_LT(Quaternion::Angle(child->localRotation(), Quaternion::Euler(0, -90, 0)), 0.05f);

    // The short way never turns: 360 degrees is where it already is.
    Tweens::Rotate(wheel, {0, 0, 360}, 1.0f).SetEase(Ease::Linear);
    Frames(30);
    EXPECT_LT(Quaternion::Angle(wheel->rotation(), Quaternion::identity()), 0.05f);
}

TEST_F(TweenTest, RelativeTweensAddTheChangeToTheValueAtTheirStart) {
    Transform* text = GameObject::Create("Text")->transform();
    text->SetPosition({1, 2, 3});
    Tweens::MoveY(text, 1.5f, 1.0f).SetRelative().SetDelay(0.25f);
    Frames(5);
    // Moved after 5 of the 15 delay frames. The change is added to the y found when the delay
    // ends, 4 + 1.5 = 5.5, not to the 2 it had when the tween was made.
    text->SetPosition({1, 4, 3});
    Frames(70);
    EXPECT_EQ(text->position(), Vector3(1, 5.5f, 3));
}

TEST_F(TweenTest, ValueSizeAndDelayedCalls) {
    std::vector<float> seen;
    Tweens::Value(0.0f, 0.6f, 0.5f, [&](float v) { seen.push_back(v); }).SetEase(Ease::Linear);
    Vector2 size{84.02f, 80.0f};
    Tweens::Size([&] { return size; }, [&](Vector2 s) { size = s; }, {84.02f, 253.71f}, 0.2f);
    int called = 0;
    // The large increment makes a cancelled call that still ran stand out in the total. It is
    // killed before the first frame.
    Tween cancelled = Tweens::Delay(0.1f, [&] { called += 10; });
    Tweens::Delay(0.2f, [&] { ++called; });
    cancelled.Kill();
    Frames(30);
    // One setter call per frame for 0.5 s gives 30 values. Index 14 is the 15th frame, half way:
    // 0.6 * 15 / 30 = 0.3.
    ASSERT_EQ(seen.size(), 30u);
    EXPECT_NEAR(seen[14], 0.3f, 1e-4f);
    EXPECT_EQ(seen.back(), 0.6f);
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_EQ(size, Vector2(84.02f, 253.71f));
    EXPECT_EQ(called, 1);
}

TEST_F(TweenTest, CallbacksMayKillAndMakeTweensDuringThePass) {
    auto* a = GameObject::Create("A")->AddComponent<Gauge>();
    auto* b = GameObject::Create("B")->AddComponent<Gauge>();
    // Declared ahead of the callback, which captures it by reference and sees the handle assigned
    // further down by the time the first frame runs.
    Tween second;
    int made = 0;
    // The first tween kills the second one (made later) as soon as it updates, and makes new ones.
    TweenGauge(a, 1.0f, 0.1f).OnUpdate([&] {
        second.Kill();
        Tweens::Delay(0.0f, [&] { ++made; });
    });
    second = TweenGauge(b, 1.0f, 0.1f);
    Frames(1);
    EXPECT_FALSE(second.IsActive());
    // The pass reaches the first tween before the second, so the second is killed before it has
    // written anything.
    EXPECT_EQ(b->value, 0.0f);
    EXPECT_EQ(made, 0);  // made during the pass: runs from the next frame
    Frames(1);
    // Only the call made in frame 1 has run; the one made in frame 2 is still waiting. The calls
    // left at the end are removed by the fixture's KillAll.
    EXPECT_EQ(made, 1);
}

TEST_F(TweenTest, AMissingTransformGivesAnInactiveHandle) {
    // Chained setters must work on an inactive handle too, so callers need no null check between
    // them. FAIL marks the test as failed if the callback is ever called.
    Tween tw = Tweens::Move(nullptr, {1, 1, 1}, 1.0f).SetEase(Ease::Linear).OnComplete([] { FAIL(); });
    EXPECT_FALSE(tw.IsActive());
    tw.Complete();
    Frames(70);
    EXPECT_EQ(TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(TweenTest, AZeroLengthTweenEndsOnItsFirstFrameWhateverItsLoops) {
    auto* g = GameObject::Create("G")->AddComponent<Gauge>();
    int steps = 0, completed = 0;
    // Endless loops of no length would never finish within a frame, so the tween counts as one
    // step and stops at the forward end, 3, instead of swinging back to 0.
    TweenGauge(g, 3.0f, 0.0f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completed;
    });
    Frames(1);
    EXPECT_EQ(g->value, 3.0f);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine
