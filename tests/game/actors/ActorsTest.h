#pragma once
// Fixture for the level's actors: a fresh scene on the simulated clock with the effect pool holding
// the hit effects and the floating label, and helpers that count what the pool handed out.
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Physics.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/templates/FloatTextTemplate.h"
#include "tests/support/EngineTest.h"

namespace actors_test {

class ActorsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Random::InitState(7);
        engine::Physics::ResetSettings();
        engine::SpawnPool& pool =
            engine::PoolManager::Current().CreatePool(std::string(PoolUtils::EffectPool));
        pool.AddTemplate(
            engine::MakePrefab(std::string(PoolConstants::FX_Blood), [](engine::GameObject&) {}));
        pool.AddTemplate(
            engine::MakePrefab(std::string(PoolConstants::FX_No_Blood), [](engine::GameObject&) {}));
        pool.AddTemplate(FloatTextTemplate::Make());
    }
    void TearDown() override {
        engine::Physics::ResetSettings();
        EngineTest::TearDown();
    }

    static engine::SpawnPool& Pool() {
        return *engine::PoolManager::Current().GetPool(PoolUtils::EffectPool);
    }
    // Copies of a pooled template out now; copies handed out since the scene began are the ones out
    // plus the ones returned.
    static int Out(std::string_view name) { return Pool().CountSpawned(name); }
    static int Made(std::string_view name) { return Pool().CountAll(name); }
};

}  // namespace actors_test
