#pragma once
// Fixture for the level's actors: a fresh scene on the simulated clock with the effect pool holding
// the hit effects and the floating label, an in-memory first-run save record and event log, the
// zombie templates, the scene controllers an enemy reports to (game session, level, kill counter,
// time handle), and helpers that count what the pool handed out and make zombies and girls.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/pool/PoolManager.h"
#include "engine/pool/SpawnPool.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/actors/EnemyController.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/foundation/PoolConstants.h"
#include "game/foundation/PoolUtils.h"
#include "game/models/VeskSave.h"
#include "game/player/PlayerTimeHandle.h"
#include "game/templates/FloatTextTemplate.h"
#include "game/templates/GirlTemplate.h"
#include "game/templates/ZombieTemplate.h"
#include "game/ui/GameManager.h"
#include "game/ui/PanelKill_UI.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"

namespace actors_test {

class ActorsTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        engine::Random::InitState(7);
        ZombieTemplate::RegisterAll();
        GameSession::Current().IsBlood = true;
        ZombieTemplate::AddEffects(
            engine::PoolManager::Current().CreatePool(std::string(PoolUtils::EffectPool)));
        // The HUD's kill counter, which hears every enemy death the session reports.
        engine::GameObject::Create("PanelKill_UI")->AddComponent<PanelKill_UI>();
    }

    // The level object with its LevelManager, made after the girl so it finds her.
    static LevelManager* OpenLevel() {
        engine::GameObject* level = engine::GameObject::Create("Level_Test");
        return level->AddComponent<LevelManager>();
    }
    static GirBase* MakeGirl(GirlTemplate::Kind kind, const engine::Vector3& at) {
        engine::GameObject* g = engine::GameObject::Create("Girl");
        g->transform()->SetPosition(at);
        return GirlTemplate::Dress(*g, kind);
    }
    static EnemyController* MakeZombie(const engine::Vector3& at, int health = 100) {
        engine::GameObject* g =
            engine::Instantiate(*ZombieTemplate::Make(1), at, engine::Quaternion::identity());
        auto* zombie = g->GetComponent<EnemyController>();
        zombie->Config(health, 3.0f);
        return zombie;
    }
    static int Kills() { return PanelKill_UI::Existing()->TotalKill(); }
    // Events of the log whose name starts with `prefix`.
    static int EventsNamed(std::string_view prefix) {
        int n = 0;
        for (const auto& e : sdk::EventLog::Current().EventsJson())
            if (e["name"].get<std::string>().rfind(prefix, 0) == 0)
                ++n;
        return n;
    }

    static engine::SpawnPool& Pool() {
        return *engine::PoolManager::Current().GetPool(PoolUtils::EffectPool);
    }
    // Copies of a pooled template out now (hit effects stay out a second, labels their rise).
    static int Out(std::string_view name) { return Pool().CountSpawned(name); }
};

}  // namespace actors_test
