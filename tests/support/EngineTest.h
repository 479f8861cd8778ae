#pragma once
// Test fixture for anything that lives in a scene: the engine's services installed as the application
// installs them, a fresh empty active scene, the clock at zero, and frames stepped on the simulated
// clock (1/60 s of unscaled time each, like headless runs).
#include <gtest/gtest.h>

#include "engine/loop/EngineServices.h"
#include "engine/loop/GameLoop.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        EngineServices::Install();
        SceneManager::Reset();
        GameLoop::Instance().Reset();
    }
    void TearDown() override {
        SceneManager::Reset();
        GameLoop::Instance().Reset();
    }
    static void Frames(int n, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < n; ++i) GameLoop::Instance().RunFrame(dt);
    }
    // Runs frames until `seconds` of unscaled time have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

}  // namespace engine::test
