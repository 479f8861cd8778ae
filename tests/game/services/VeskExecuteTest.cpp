// The social start-up: one activation per run, however many copies of the behaviour are created.
#include <gtest/gtest.h>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/loop/EngineServices.h"
#include "game/services/VeskExecute.h"
#include "sdk/MainThread.h"
#include "sdk/SocialService.h"
#include "tests/game/support/GameTest.h"

namespace {

class VeskExecuteTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed after the base SetUp and before any test creates the component, so the
        // main-thread service is in place from its first frame.
        engine::EngineServices::Install({&sdk::MainThread::Service()});
    }
};

TEST_F(VeskExecuteTest, TheFirstCopyInitialisesAndReportsActivationOnceAndSurvivesSceneChanges) {
    auto* first = engine::GameObject::Create("VeskExecute")->AddComponent<VeskExecute>();
    // Adding the component activates nothing; the work starts with the frames that follow.
    EXPECT_EQ(sdk::SocialService::ActivationCount(), 0);
    Frames(2);
    EXPECT_TRUE(sdk::SocialService::IsInitialized());
    EXPECT_EQ(sdk::SocialService::ActivationCount(), 1);
    // Being in the persistent scene is what carries the first copy through scene changes.
    EXPECT_EQ(first->gameObject()->scene(), &engine::SceneManager::PersistentScene());

    engine::GameObject::Create("VeskExecute (2)")->AddComponent<VeskExecute>();
    // The second copy gets as many frames as the first needed, so an activation of its own would
    // show in the count.
    Frames(2);
    EXPECT_EQ(sdk::SocialService::ActivationCount(), 1);
}

}  // namespace
