#include "engine/anim/MeshAnimator.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

using MeshAnimatorTest = test::EngineTest;

TEST_F(MeshAnimatorTest, PlaysANamedClipFromItsDefaultStartAndLoops) {
    GameObject* g = GameObject::Create("Zombie");
    auto* m = g->AddComponent<MeshAnimator>(std::vector<BakedClip>{
        {"Run_0", 0, 24, 24.0f, true, 0.0f},
        {"Run_1", 24, 12, 24.0f, true, 0.5f},
        {"Die", 36, 10, 20.0f, false, 0.0f},
    });
    EXPECT_FALSE(m->isPlaying());
    ASSERT_TRUE(m->Play("Run_1"));
    EXPECT_EQ(m->currentFrame(), 24 + 6);  // half way: its default start
    Seconds(0.25f);                        // six frames on: round the loop to its first frame
    EXPECT_EQ(m->currentFrame(), 24);
    EXPECT_NEAR(m->normalizedTime(), 0.0f, 0.02f);
    ASSERT_TRUE(m->Play("Run_0"));
    EXPECT_EQ(m->currentFrame(), 0);
    Frames(5);
    EXPECT_EQ(m->currentFrame(), 2);  // 5/60 s at 24 frames a second
    EXPECT_NEAR(m->frameBlend(), 0.0f, 1e-3f);

    ASSERT_TRUE(m->Play("Die"));
    Seconds(1.0f);
    EXPECT_FALSE(m->isPlaying());
    EXPECT_EQ(m->currentFrame(), 36 + 9);  // holds its last frame
    EXPECT_FALSE(m->Play("Run_7"));
    EXPECT_EQ(m->currentClip()->name, "Die");
}

}  // namespace
}  // namespace engine
