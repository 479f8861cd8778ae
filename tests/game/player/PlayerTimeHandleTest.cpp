/*
 * Checks how a PlayerTimeHandle moves the global time scale: an eased approach to a target, a slow
 * motion that resets itself after a wait, a lock on the target, and a pause that holds. Tests set
 * targets on one handle made by the fixture, run frames, then read Time::timeScale() for the eased
 * value or TimeSlow() for the target behind it. The scale is global, so frame lengths and waits in
 * game time change along with it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/player/PlayerTimeHandle.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Time;

class PlayerTimeHandleTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        handle = engine::GameObject::Create("PlayerTimeHandle")->AddComponent<PlayerTimeHandle>();
        Frames(1);
    }
    // Frames until `seconds` of game time have passed since now.
    static void GameSeconds(float seconds) {
        // Game time stands still at a time scale of 0, so this loop ends only while the scale is
        // above it. It can overshoot by part of a frame.
        const double until = Time::timeAsDouble() + seconds;
        while (Time::timeAsDouble() < until) Frames(1);
    }
    PlayerTimeHandle* handle = nullptr;
};

TEST_F(PlayerTimeHandleTest, TheScaleEasesTowardTheTargetByTenTimesTheFrameTime) {
    // The blend is ten times the frame time: 0.1 s covers the whole gap, 0.05 s half of it, 0 s
    // none.
    EXPECT_FLOAT_EQ(PlayerTimeHandle::NextTimeScale(1.0f, 0.1f, 0.1f), 0.1f);
    EXPECT_FLOAT_EQ(PlayerTimeHandle::NextTimeScale(1.0f, 0.0f, 0.05f), 0.5f);
    EXPECT_FLOAT_EQ(PlayerTimeHandle::NextTimeScale(0.5f, 0.1f, 0.0f), 0.5f);

    handle->SlowMotion(0.1f);
    Frames(1);
    // A frame here lasts 1/60 s, so the blend is 10/60 = 1/6 of the 0.9 gap, giving 0.85.
    EXPECT_NEAR(Time::timeScale(), 1.0f - 0.9f / 6.0f, 1e-5f);
    const float afterOne = Time::timeScale();
    Frames(1);
    // The frame time is itself scaled, so the second step is smaller than the first.
    EXPECT_LT(afterOne - Time::timeScale(), 1.0f - afterOne);
}

TEST_F(PlayerTimeHandleTest, ABriefRequestNeverReachesItsTarget) {
    handle->SlowMotion(0.1f);
    Frames(2);
    handle->SlowMotion(1.0f);
    float lowest = Time::timeScale();
    for (int i = 0; i < 300; ++i) {
        Frames(1);
        lowest = std::min(lowest, Time::timeScale());
    }
    // Two frames bring the scale from 1 to 0.85 and then to roughly 0.74, after which the new
    // target pulls it back up.
    EXPECT_GT(lowest, 0.5f);
    EXPECT_NEAR(Time::timeScale(), 1.0f, 1e-3f);
}

TEST_F(PlayerTimeHandleTest, ASecondResetRequestRestartsTheWait) {
    handle->SlowMotionAndReset(0.3f, 2.0f);
    GameSeconds(0.9f);
    handle->SlowMotionAndReset(0.3f, 2.0f);
    GameSeconds(1.9f);
    // This is 0.9 + 1.9 = 2.8 s after the first request, past its 2 s, while the second runs until
    // 2.9 s. The next 0.15 s crosses that point.
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 0.3f);
    GameSeconds(0.15f);
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 1.0f);
}

TEST_F(PlayerTimeHandleTest, TheLockKeepsTheTargetButTheResetStillRestarts) {
    handle->SlowMotion(0.5f);
    handle->LockTimeScale(true);
    handle->SlowMotion(0.1f);
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 0.5f);
    handle->SlowMotionAndReset(0.2f, 0.5f);
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 0.5f);
    EXPECT_TRUE(handle->IsRoutineRunning("SlowMotionRoutine"));
    GameSeconds(0.6f);
    EXPECT_FALSE(handle->IsRoutineRunning("SlowMotionRoutine"));
    // The reset met the lock too.
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 0.5f);
    handle->LockTimeScale(false);
    handle->SlowMotion(1.0f);
    EXPECT_FLOAT_EQ(handle->TimeSlow(), 1.0f);
}

TEST_F(PlayerTimeHandleTest, APausedGameStaysPaused) {
    handle->SlowMotion(1.0f);
    Time::SetTimeScale(0.0f);
    // At scale 0 the frame time is 0 and so is the blend, which leaves the target of 1 without any
    // pull.
    Frames(30);
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

}  // namespace
