// The bot at the controls of a real rig: zombies run at a girl across open ground.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "engine/loop/EngineServices.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/pool/PoolManager.h"
#include "engine/prefs/MemoryPreferenceStore.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "game/actors/EnemyController.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelManager.h"
#include "game/bot/Autoplay.h"
#include "game/bot/AutoplayBot.h"
#include "game/foundation/PoolUtils.h"
#include "game/models/VeskSave.h"
#include "game/player/Character.h"
#include "game/player/PlayerLayers.h"
#include "game/player/PlayerTouchToFire.h"
#include "game/templates/GirlTemplate.h"
#include "game/templates/PlayerRigTemplate.h"
#include "game/templates/ZombieTemplate.h"
#include "game/ui/GameManager.h"
#include "sdk/EventLog.h"
#include "tests/game/support/GameTest.h"

using engine::GameObject;
using engine::Vector3;

namespace {

class BotPlay : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        PlayerLayers::Register();
        ZombieTemplate::RegisterAll();

        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 30});
        ground->AddComponent<engine::BoxCollider>(Vector3{}, Vector3{120, 1, 120});
        engine::NavMesh::Build(engine::SceneManager::GetActiveScene());

        // The rig on a perch above the street, looking down it.
        GameObject* player = GameObject::Create("Player");
        player->transform()->SetPosition({0, 6, 0});
        PlayerRigTemplate::Build(*player);
        ZombieTemplate::AddEffects(*engine::PoolManager::Current().GetPool(PoolUtils::EffectPool));
        GameObject::Create("FireArea")->AddComponent<PlayerTouchToFire>();

        girl = GirlTemplate::Dress(*GameObject::Create("Girl"), GirlTemplate::Kind::KillAll);
        girl->transform()->SetPosition({0, 0, 18});
        GameObject::Create("Level")->AddComponent<LevelManager>();
        GameObject::Create("GameManager")->AddComponent<GameManager>();

        engine::EngineServices::Install(Autoplay::Services());
    }
    void TearDown() override {
        AutoplayBot::Instance().SetActive(false);
        GameTest::TearDown();
    }

    // A wave from the far end of the street, on both sides, running at the girl.
    std::vector<engine::Ref<EnemyController>> Wave() {
        std::vector<engine::Ref<EnemyController>> wave;
        const Vector3 starts[] = {{-14, 0, 55}, {12, 0, 60}, {-4, 0, 66}, {18, 0, 48}, {-20, 0, 62}};
        for (const Vector3& at : starts) {
            GameObject* g = engine::Instantiate(*ZombieTemplate::Make(1), at, engine::Quaternion::identity());
            auto* zombie = g->GetComponent<EnemyController>();
            zombie->Config(300, 2.2f);
            zombie->SetTarget(girl->transform());
            wave.emplace_back(zombie);
        }
        return wave;
    }
    static int Standing(const std::vector<engine::Ref<EnemyController>>& wave) {
        int n = 0;
        for (const auto& z : wave)
            if (z && !z->IsDeath())
                ++n;
        return n;
    }
    // Frames until the wave is down or the girl caught, at most `seconds` of game time.
    void Play(const std::vector<engine::Ref<EnemyController>>& wave, double seconds) {
        const double until = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < until && Standing(wave) > 0 && !girl->IsDeath()) Frames(1);
    }
    // Game seconds the bot takes, at `fps` frames per second, to turn to one zombie standing at `at`
    // and put the finger down on it; then plays on until it is shot down (ten seconds at most).
    double SecondsToFire(Vector3 at, float fps) {
        GameObject* g = engine::Instantiate(*ZombieTemplate::Make(1), at, engine::Quaternion::identity());
        auto* zombie = g->GetComponent<EnemyController>();
        zombie->Config(300, 0.0f);
        const double start = engine::Time::timeAsDouble();
        double fire = -1;
        while (engine::Time::timeAsDouble() < start + 10 && !zombie->IsDeath()) {
            Frames(1, 1.0f / fps);
            if (fire < 0 && GameManager::Player->IsHoldFire())
                fire = engine::Time::timeAsDouble() - start;
        }
        EXPECT_TRUE(zombie->IsDeath()) << "the zombie at " << at.x << ", " << at.z << " still stands";
        return fire;
    }

    GirBase* girl = nullptr;
};

TEST_F(BotPlay, WithoutTheBotTheGirlIsCaught) {
    auto wave = Wave();
    Play(wave, 40);
    EXPECT_TRUE(girl->IsDeath());
}

TEST_F(BotPlay, TheBotShootsTheWaveDownBeforeItReachesTheGirl) {
    AutoplayBot::Instance().SetActive(true, 1.0f);
    auto wave = Wave();
    Play(wave, 40);
    EXPECT_EQ(Standing(wave), 0);
    EXPECT_FALSE(girl->IsDeath());
    Frames(2);
    EXPECT_FALSE(GameManager::Player->IsHoldFire()) << "the finger is lifted once nothing is left";
}

// A slow machine draws fewer frames, and the hand turns by the second: the same swing across the
// street, one way at 60 frames per second and back at 20, takes as long (within a frame at 20).
// Both zombies stand as far from the rig and as low below it, so the swings differ in direction only.
TEST_F(BotPlay, SwingsToATargetAsFastAtTwentyAsAtSixtyFramesPerSecond) {
    AutoplayBot::Instance().SetActive(true, 1.0f);
    const Vector3 ahead{0, 0, 35}, aside{-30, 0, 18};
    SecondsToFire(ahead, 60);  // settles the view on the first one
    const double at60 = SecondsToFire(aside, 60);
    const double at20 = SecondsToFire(ahead, 20);
    ASSERT_GT(at60, 0.0);
    ASSERT_GT(at20, 0.0);
    EXPECT_NEAR(at20, at60, 0.1 * at60 + 0.05);
}

TEST_F(BotPlay, APoorAimMissesMore) {
    auto play = [this](float accuracy) {
        AutoplayBot::Instance().SetActive(true, accuracy);
        auto wave = Wave();
        const double start = engine::Time::timeAsDouble();
        Play(wave, 40);
        return engine::Time::timeAsDouble() - start;
    };
    const double sharp = play(1.0f);
    EXPECT_FALSE(girl->IsDeath());
    // The same wave again, with a shaky hand: it takes longer, if it manages at all.
    const double shaky = play(0.2f);
    EXPECT_TRUE(girl->IsDeath() || shaky > sharp * 1.3);
}

}  // namespace
