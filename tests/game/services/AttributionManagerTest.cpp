// The attribution start-up behaviour.
#include <gtest/gtest.h>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/services/AttributionManager.h"
#include "sdk/AttributionService.h"
#include "tests/game/support/GameTest.h"

namespace {

class AttributionManagerTest : public ::test::GameTest {};

TEST_F(AttributionManagerTest, StartsTheServiceOnItsFirstFrameWithItsKey) {
    auto* manager = engine::GameObject::Create("AttributionManager")->AddComponent<AttributionManager>();
    // The key is set after AddComponent but before the first frame, so the component must not read
    // it while it is being added. The check before Frames(1) pins the other half: adding the
    // component starts nothing by itself.
    manager->Key = "build-key";
    EXPECT_FALSE(sdk::AttributionService::IsStarted());
    Frames(1);
    EXPECT_TRUE(sdk::AttributionService::IsStarted());
}

TEST_F(AttributionManagerTest, WithoutAKeyTheServiceStaysStopped) {
    // Key keeps its default here, and one frame is the same wait after which the keyed manager has
    // started.
    engine::GameObject::Create("AttributionManager")->AddComponent<AttributionManager>();
    Frames(1);
    EXPECT_FALSE(sdk::AttributionService::IsStarted());
}

}  // namespace
