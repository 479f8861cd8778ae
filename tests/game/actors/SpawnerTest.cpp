// Spawners: burst timing, the two trigger types, the scale rule; the kill-all script's count.
#include <gtest/gtest.h>

#include "game/actors/EnemyGiantController.h"
#include "game/actors/GirBase.h"
#include "game/actors/LevelKillAll.h"
#include "game/actors/SpawnObject.h"
#include "game/actors/SpawnerTrigger.h"
#include "tests/game/actors/ActorsTest.h"

using engine::Vector3;

namespace actors_test {
namespace {

// Fires spawners in a bare level and counts the zombies in the scene frame by frame, covering
// bursts, timed starts, scaling and input that yields nothing. MakeSpawner supplies a spawner with
// three enemy names, which tests then adjust before running frames or calling OnSpawn. The last
// two tests cover a dropper that works by interval and the kill-all script, which takes its total
// from the spawners and counts it down through the level's death callback.
class Spawner : public ActorsTest {
protected:
    static SpawnerTrigger* MakeSpawner(int count, const Vector3& at = {10, 0, 10}) {
        engine::GameObject* g = engine::GameObject::Create("Spawner");
        g->transform()->SetPosition(at);
        auto* s = g->AddComponent<SpawnerTrigger>();
        s->NumberSpawn = count;
        s->Speed = 2.5f;
        s->EnemyHealth = 120;
        s->EnemyList = {"Zombie_1", "Zombie_2", "Zombie_3"};
        return s;
    }
    static std::vector<EnemyController*> Zombies() { return engine::FindObjectsOfType<EnemyController>(); }
};

TEST_F(Spawner, ABurstOfFiveComesOneEveryTenthOfASecond) {
    GirBase* girl = MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, 0});
    OpenLevel();
    SpawnerTrigger* spawner = MakeSpawner(5);
    Frames(1);
    EXPECT_TRUE(Zombies().empty()) << "a ByTrigger spawner waits to be fired";
    spawner->OnSpawn();
    EXPECT_EQ(Zombies().size(), 1u) << "the first at once";
    // 0.1 s is six frames; each wait ends on the frame its time is reached.
    for (size_t expected = 2; expected <= 5; ++expected) {
        Frames(5);
        EXPECT_EQ(Zombies().size(), expected - 1);
        Frames(1);
        EXPECT_EQ(Zombies().size(), expected);
    }
    // The extra second shows that the burst stops at five.
    Seconds(1);
    ASSERT_EQ(Zombies().size(), 5u);
    for (EnemyController* z : Zombies()) {
        EXPECT_EQ(z->Health, 120);
        EXPECT_EQ(z->GetTarget(), girl->transform());
        EXPECT_EQ(z->transform()->localScale(), Vector3::one()) << "EnemyScale 0 keeps the template's size";
    }
    EXPECT_EQ(Zombies().front()->transform()->position().x, 10.0f);
}

TEST_F(Spawner, ATimedSpawnerFiresByItselfAndScalesItsZombies) {
    OpenLevel()->EnemyScale = 1.4f;
    SpawnerTrigger* spawner = MakeSpawner(2);
    spawner->TriggerType = GameEnum::SpawnTriggerType::ByTimeDelay;
    spawner->TimeDelay = 1.5f;
    engine::GameObject* arrow = engine::GameObject::Create("Arrow", spawner->transform());
    arrow->SetActive(false);
    spawner->Arrow = arrow;
    spawner->IsShowArrow = true;
    Seconds(1.45f);
    EXPECT_TRUE(Zombies().empty());
    EXPECT_FALSE(arrow->activeSelf());
    // The clock now reads about 1.55 s, past the 1.5 s delay but short of the second zombie, due a
    // tenth of a second after the first. The next wait, to about 1.75 s, brings that one in.
    Seconds(0.1f);
    EXPECT_EQ(Zombies().size(), 1u);
    EXPECT_TRUE(arrow->activeSelf());
    Seconds(0.2f);
    ASSERT_EQ(Zombies().size(), 2u);
    for (EnemyController* z : Zombies()) EXPECT_EQ(z->transform()->localScale(), Vector3::one() * 1.4f);
}

TEST_F(Spawner, BadListsAndCountsCreateNothing) {
    OpenLevel();
    SpawnerTrigger* empty = MakeSpawner(3);
    empty->EnemyList.clear();
    SpawnerTrigger* none = MakeSpawner(0);
    SpawnerTrigger* unknown = MakeSpawner(2);
    unknown->EnemyList = {"No_Such_Zombie"};
    SpawnerTrigger* giants = MakeSpawner(2);
    giants->SpawnType = GameEnum::SpawnEnemyType::Giant;  // with no giant templates
    Frames(1);
    // Each spawner fails for its own reason: no names, a count of zero, a name without a template,
    // and a type without templates. None of them may crash or leave an enemy behind.
    for (SpawnerTrigger* s : {empty, none, unknown, giants}) s->OnSpawn();
    Seconds(1);
    EXPECT_TRUE(Zombies().empty());
}

TEST_F(Spawner, DisablingASpawnerCutsItsBurstShort) {
    OpenLevel();
    SpawnerTrigger* spawner = MakeSpawner(5);
    Frames(1);
    spawner->OnSpawn();
    // The second zombie comes after six frames and the third would need twelve, so stopping at
    // seven leaves exactly two.
    Frames(7);
    spawner->gameObject()->SetActive(false);
    Seconds(1);
    EXPECT_EQ(Zombies().size(), 2u);
}

TEST_F(Spawner, SpawnObjectDropsAfterMoreThanItsInterval) {
    int dropped = 0;
    engine::GameObject* g = engine::GameObject::Create("Dropper");
    auto* drop = g->AddComponent<SpawnObject>();
    drop->spawnObjects = {engine::MakePrefab("Crate", [&](engine::GameObject&) { ++dropped; })};
    drop->spawn = true;
    Frames(60);  // exactly 1 s accumulated: not more than the interval
    EXPECT_EQ(dropped, 0);
    Frames(1);
    EXPECT_EQ(dropped, 1);
    // Another full 61 frames are needed, which shows that the timer restarts from zero after a
    // drop. Had the extra frame been carried over, the second crate would already fall on the
    // 60th.
    Frames(60);
    EXPECT_EQ(dropped, 1);
    Frames(1);
    EXPECT_EQ(dropped, 2);
}

TEST_F(Spawner, KillAllIsWonOnTheLastCountedDeath) {
    MakeGirl(GirlTemplate::Kind::KillAll, {0, 0, -30});
    LevelManager* level = OpenLevel();
    level->GameChildType = GameEnum::GameChildType::KillAll;
    GameManager::Instance();
    MakeSpawner(5);
    MakeSpawner(3);
    MakeSpawner(4);
    auto* script = engine::GameObject::Create("LevelKillAll")->AddComponent<LevelKillAll>();
    Frames(1);
    // The total is the sum of the spawners' counts, 5 + 3 + 4, known before a single zombie
    // exists.
    EXPECT_EQ(script->TotalEnemies(), 12);
    // Deaths are reported through the callback alone, so no zombies are needed; eleven of twelve
    // leave one.
    for (int i = 0; i < 11; ++i) level->EnemyDeathCallback.Invoke();
    EXPECT_EQ(script->TotalEnemies(), 1);
    // The same wait is used before and after the last death, so a win that came too early would be
    // caught here.
    Seconds(6);
    EXPECT_FALSE(GameManager::IsEndGame);
    level->EnemyDeathCallback.Invoke();
    Seconds(6);
    EXPECT_TRUE(GameManager::IsEndGame) << "the win popup opened";
}

}  // namespace
}  // namespace actors_test
