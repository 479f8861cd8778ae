#pragma once
// The fixture of a test of the game in a scene: engine::test::EngineTest's fresh scene on the
// simulated clock, with the game's state fresh (test::GameContext) from right after the engine's
// set-up to right after its tear-down.
#include <optional>

#include "tests/game/support/GameContext.h"
#include "tests/support/EngineTest.h"

namespace test {

class GameTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        _context.emplace();
    }
    void TearDown() override {
        EngineTest::TearDown();
        _context.reset();
    }

private:
    std::optional<GameContext> _context;
};

}  // namespace test
