#include <gtest/gtest.h>

#include "engine/app/FrameTimes.h"

namespace engine {
namespace {

// Each scene's first frame (its load) is left out; the rest is summed up per visit.
TEST(FrameTimes, SummarisesEachVisitWithoutTheFrameThatLoadedIt) {
    FrameTimes times;
    times.Record("MenuScene", 0.5);
    times.Record("MenuScene", 0.016);
    times.Record("GameScene", 0.9);  // the load
    for (int i = 0; i < 98; ++i) times.Record("GameScene", 1.0 / 60.0);
    times.Record("GameScene", 0.030);
    times.Record("GameScene", 1.0 / 60.0);

    const auto s = times.Summaries();
    ASSERT_EQ(s.size(), 2u);
    EXPECT_EQ(s[0].Scene, "MenuScene");
    EXPECT_EQ(s[0].Frames, 1);
    const FrameTimes::Summary& game = s[1];
    EXPECT_EQ(game.Frames, 100);
    EXPECT_NEAR(game.MedianMs, 16.67, 0.01);
    EXPECT_NEAR(game.MaxMs, 30.0, 1e-9);
    EXPECT_EQ(game.Over25Ms, 1);
    EXPECT_NEAR(game.MaxAtSeconds, 98.0 / 60.0 + 0.030, 1e-9);
    EXPECT_NE(times.Describe().find("GameScene: 100 frames"), std::string::npos) << times.Describe();
}

}  // namespace
}  // namespace engine
