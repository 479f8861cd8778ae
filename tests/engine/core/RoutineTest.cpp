/*
 * Checks when routines start, resume and stop by stepping frames by hand. A test starts a Routine
 * on a Host component, runs a fixed number of frames, then reads local variables that the routine
 * writes through pointers. The expected counts rest on 60 frames per second, so a wait of 0.5
 * seconds ends on frame 30. Those locals must outlive the routine that points at them.
 */
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ParamName.h"

namespace engine {
namespace {

class Host : public Behaviour {};

class RoutineTest : public test::EngineTest {
protected:
    Host* host = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

// The arguments are copied into the coroutine's own frame, so they stay valid across the wait; the
// vector behind marks stays the caller's.
Routine WaitThenMark(float seconds, std::vector<float>* marks) {
    co_await WaitForSeconds{seconds};
    marks->push_back(Time::time());
}

TEST_F(RoutineTest, RunsAtOnceUntilFirstWait) {
    int step = 0;
    // State comes in as a parameter rather than a capture: captures live in the lambda object, not
    // in the coroutine frame, and would dangle if that object went first.
    auto r = [](int* s) -> Routine {
        *s = 1;
        co_await NextFrame{};
        *s = 2;
    };
    host->StartRoutine(r(&step));
    EXPECT_EQ(step, 1);
    Frames(1);
    EXPECT_EQ(step, 2);
}

struct ScaleCase {
    float scale;
    int framesUntilDone;  // -1: never
};

class RoutineScaleTest : public RoutineTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(RoutineScaleTest, WaitForSecondsCountsScaledTime) {
    Time::SetTimeScale(GetParam().scale);
    std::vector<float> marks;
    host->StartRoutine(WaitThenMark(0.5f, &marks));
    int frames = 0;
    // The cap ends the loop at scale 0, where the wait never finishes; it lies well above the
    // longest finite case of 60 frames.
    while (marks.empty() && frames < 200) {
        Frames(1);
        ++frames;
    }
    // At scale 0.5 a frame adds 0.5/60 scaled seconds, so 0.5 seconds take 60 frames.
    EXPECT_EQ(marks.empty() ? -1 : frames, GetParam().framesUntilDone);
}

INSTANTIATE_TEST_SUITE_P(Scales, RoutineScaleTest,
                         ::testing::Values(ScaleCase{1.0f, 30}, ScaleCase{0.5f, 60}, ScaleCase{0.0f, -1}),
                         [](const ::testing::TestParamInfo<ScaleCase>& info) {
                             return "TimeScale_" + engine::test::NumberName(info.param.scale);
                         });

TEST_F(RoutineTest, RealtimeWaitIgnoresTimeScale) {
    Time::SetTimeScale(0.0f);
    bool done = false;
    auto r = [](bool* d) -> Routine {
        co_await WaitForSecondsRealtime{0.25f};
        *d = true;
    };
    host->StartRoutine(r(&done));
    // 0.25 real seconds are 15 frames; checking after 14 and after 16 leaves one frame of slack on
    // either side.
    Frames(14);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
}

TEST_F(RoutineTest, NamedRestartStopsThePreviousRun) {
    std::vector<float> marks;
    host->StartRoutine("Bold", WaitThenMark(0.5f, &marks));
    Frames(15);
    host->StopRoutine("Bold");
    host->StartRoutine("Bold", WaitThenMark(0.5f, &marks));
    EXPECT_TRUE(host->IsRoutineRunning("Bold"));
    // Frame 44 in total. The first run would have marked at frame 30, so an empty list shows it
    // was really stopped.
    Frames(29);
    EXPECT_TRUE(marks.empty());
    Frames(1);
    ASSERT_EQ(marks.size(), 1u);
    // The restart at frame 15 waits its full 30 frames, so the mark falls at 45/60 = 0.75 seconds.
    EXPECT_NEAR(marks[0], 45.0f / 60.0f, 1e-4f);
    EXPECT_FALSE(host->IsRoutineRunning("Bold"));
}

TEST_F(RoutineTest, DeactivationAndDestructionStopRoutinesButDisablingDoesNot) {
    std::vector<float> marks;
    host->StartRoutine(WaitThenMark(0.1f, &marks));
    host->SetEnabled(false);
    Frames(10);
    EXPECT_EQ(marks.size(), 1u);

    host->SetEnabled(true);
    host->StartRoutine(WaitThenMark(0.1f, &marks));
    host->gameObject()->SetActive(false);
    // Reactivating at once shows that the stop is final: the routine is not resumed, and the count
    // stays at the 1 left by the disabled case.
    host->gameObject()->SetActive(true);
    Frames(10);
    EXPECT_EQ(marks.size(), 1u);

    host->StartRoutine(WaitThenMark(0.1f, &marks));
    Destroy(host->gameObject());
    Frames(10);
    EXPECT_EQ(marks.size(), 1u);
    EXPECT_EQ(RoutineScheduler::Instance().Count(), 0u);
}

TEST_F(RoutineTest, StartOnInactiveObjectDoesNothing) {
    std::vector<float> marks;
    host->gameObject()->SetActive(false);
    EXPECT_FALSE(host->StartRoutine(WaitThenMark(0.0f, &marks)));
    Frames(3);
    EXPECT_TRUE(marks.empty());
}

TEST_F(RoutineTest, NestedRoutineAndConditionWaits) {
    std::vector<int> order;
    bool gate = false;
    auto inner = [](std::vector<int>* o) -> Routine {
        o->push_back(1);
        co_await WaitForSeconds{0.1f};
        o->push_back(2);
    };
    // Capturing inner by reference holds only because both lambdas are locals that live to the end
    // of the test.
    auto outer = [&inner](std::vector<int>* o, bool* g) -> Routine {
        co_await inner(o);
        o->push_back(3);
        co_await WaitUntil{[g] { return *g; }};
        o->push_back(4);
    };
    host->StartRoutine(outer(&order, &gate));
    EXPECT_EQ(order, (std::vector<int>{1}));
    // 0.1 seconds are 6 frames. The outer routine goes on in the same frame in which the inner one
    // ends, so 2 and 3 appear together.
    Frames(6);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    Frames(5);
    EXPECT_EQ(order.size(), 3u);
    gate = true;
    Frames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(RoutineTest, InvokeRepeatingAndCancel) {
    int calls = 0;
    host->InvokeRepeating("Tick", 0.5f, 0.25f, [&] { ++calls; });
    EXPECT_TRUE(host->IsInvoking("Tick"));
    // The first call comes after the 0.5 second delay, at frame 30; the next follows 0.25 seconds
    // later, at frame 45.
    Frames(30);
    EXPECT_EQ(calls, 1);
    Frames(15);
    EXPECT_EQ(calls, 2);
    host->CancelInvoke("Tick");
    Frames(60);
    EXPECT_EQ(calls, 2);
    // Different amounts let a wrong total tell which of the two calls got through.
    host->Invoke("Once", 0.2f, [&] { calls += 10; });
    host->Invoke("Other", 0.2f, [&] { calls += 100; });
    host->CancelInvoke();
    Frames(30);
    EXPECT_EQ(calls, 2);
}

TEST_F(RoutineTest, RoutineStoppingItself) {
    int after = 0;
    auto r = [](Host* h, int* a) -> Routine {
        co_await NextFrame{};
        // The stop arrives while the routine's own body is running: the body carries on to its
        // next co_await and is not resumed from there.
        h->StopRoutine("Self");
        co_await NextFrame{};
        *a = 1;
    };
    host->StartRoutine("Self", r(host, &after));
    Frames(5);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(host->IsRoutineRunning("Self"));
}

}  // namespace
}  // namespace engine
