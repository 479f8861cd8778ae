#pragma once
// A scene on the simulated clock with no tween left over from an earlier test.
#include "engine/tween/TweenManager.h"
#include "tests/support/EngineTest.h"

namespace engine::test {

class TweenTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenManager::Instance().KillAll();
        TweenManager::Instance().SetDefaultEase(Ease::OutQuad);
    }
    void TearDown() override {
        TweenManager::Instance().KillAll();
        EngineTest::TearDown();
    }
};

}  // namespace engine::test
