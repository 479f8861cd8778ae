/*
 * Follows pooled copies through their life: preloaded inactive, spawned, returned at once or after
 * a delay, reused, or destroyed from outside. Most tests go through one pool called "Pools", and
 * global counters record the lifecycle callbacks of its copies. Object identity is compared as
 * well as counts, since reuse means getting the very same Transform back. Frames drive the delayed
 * returns and let destruction take effect.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

struct Counts {
    int awake = 0, enable = 0, disable = 0;
};
// Shared by the Probe components of a test, so the totals cover its copies together; SetUp sets
// them back to zero.
Counts g_counts;

class Probe : public Behaviour {
public:
    void Awake() override { ++g_counts.awake; }
    void OnEnable() override { ++g_counts.enable; }
    void OnDisable() override { ++g_counts.disable; }
};

// The scale of 2 differs from the usual 1, so a spawn that restores the template's scale can be
// told from one that merely sets it to 1.
PrefabRef Effect(const char* name = "FX_Blood") {
    return MakePrefab(name, [](GameObject& g) {
        g.AddComponent<Probe>();
        g.transform()->SetLocalScale({2, 2, 2});
    });
}

class PoolTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_counts = {};
    }
    // CreatePool hands back the existing pool when the name is taken, so this can be called as
    // often as needed without losing state.
    SpawnPool& Pools() { return PoolManager::Current().CreatePool("Pools"); }
};

const Quaternion kTurned = Quaternion::Euler(0, 90, 0);

TEST_F(PoolTest, PreloadMakesSleepingCopiesUnderThePoolsRoot) {
    PrefabRef fx = Effect();
    Pools().AddTemplate(fx, 3);
    Transform* root = Pools().root();
    EXPECT_EQ(root->name(), "Pools");
    EXPECT_EQ(root->childCount(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(root->GetChild(i)->gameObject()->activeSelf());
    EXPECT_EQ(g_counts.awake, 0);  // a preloaded copy wakes at its first spawn
    EXPECT_EQ(Pools().CountAvailable("FX_Blood"), 3);

    // The count is a total to reach, not a number to add: asking for 2 when 3 exist changes
    // nothing, and asking for 5 makes 2 more.
    Pools().AddTemplate(fx, 2);  // already enough
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 3);
    Pools().AddTemplate(fx, 5);
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 5);
    EXPECT_EQ(&PoolManager::Current().CreatePool("Pools"), &Pools());
    EXPECT_EQ(PoolManager::Current().GetPool("Pool_Sound"), nullptr);
}

TEST_F(PoolTest, SpawnReusesReturnedCopiesAndGrowsWhenDry) {
    Pools().AddTemplate(Effect(), 1);
    Transform* preloaded = Pools().root()->GetChild(0);

    Transform* a = Pools().Spawn("FX_Blood", {1, 2, 3}, kTurned);
    // The identity must hold before the rest means anything: a fresh object would also be active
    // and in place, but it would show that the preloaded copy was passed over.
    ASSERT_EQ(a, preloaded);
    EXPECT_TRUE(a->gameObject()->activeInHierarchy());
    EXPECT_EQ(a->position(), Vector3(1, 2, 3));
    EXPECT_LT(Quaternion::Angle(a->rotation(), kTurned), 0.01f);
    EXPECT_EQ(g_counts.awake, 1);
    EXPECT_EQ(g_counts.enable, 1);

    Transform* b = Pools().Spawn("FX_Blood", {4, 0, 0}, Quaternion::identity());  // dry: a new copy
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(Pools().CountSpawned("FX_Blood"), 2);
    EXPECT_EQ(b->localScale(), Vector3(2, 2, 2));

    // The scale is changed while the copy is out, to see below that the change does not carry over
    // to its next use.
    a->SetLocalScale({16, 16, 16});  // a user scaled it up for one use
    EXPECT_TRUE(Pools().Despawn(a));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    EXPECT_EQ(g_counts.disable, 1);
    EXPECT_EQ(a->parent(), Pools().root());

    Transform* holder = GameObject::Create("Holder")->transform();
    holder->SetPosition({10, 0, 0});
    // The position is in world space even under a parent: with the holder at x = 10, the copy ends
    // at x = 11 and not at 21.
    Transform* c = Pools().Spawn("FX_Blood", {11, 0, 0}, Quaternion::identity(), holder);
    EXPECT_EQ(c, a);
    EXPECT_EQ(c->parent(), holder);
    EXPECT_EQ(c->position(), Vector3(11, 0, 0));
    EXPECT_EQ(c->localScale(), Vector3(2, 2, 2));  // the template's own scale again
    EXPECT_EQ(g_counts.awake, 2);                  // Awake once per copy, OnEnable per spawn
    EXPECT_EQ(g_counts.enable, 3);
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 2);
}

TEST_F(PoolTest, ReturningTwiceIsHarmless) {
    Pools().AddTemplate(Effect());
    Transform* a = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    EXPECT_TRUE(Pools().Despawn(a));
    EXPECT_FALSE(Pools().Despawn(a));
    // A delayed return is refused as well when the copy is already back, so no request is left
    // waiting for its next use.
    EXPECT_FALSE(Pools().Despawn(a, 0.5f));
    EXPECT_EQ(g_counts.disable, 1);
    EXPECT_EQ(Pools().CountAvailable("FX_Blood"), 1);
    // Had the second return listed the copy twice, both spawns would hand out the same object.
    Transform* x = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    Transform* y = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    EXPECT_EQ(x, a);
    EXPECT_NE(y, a);
    EXPECT_TRUE(x->gameObject()->activeSelf());

    Transform* stranger = GameObject::Create("Stranger")->transform();
    // A Transform that did not come from the pool is refused and left active, and null is refused
    // too.
    EXPECT_FALSE(Pools().Despawn(stranger));
    EXPECT_FALSE(Pools().Despawn(nullptr));
    EXPECT_TRUE(stranger->gameObject()->activeSelf());
}

TEST_F(PoolTest, DelayedReturnsCountGameTimeAndNeverTakeALaterSpawn) {
    Pools().AddTemplate(Effect());
    Transform* a = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    Time::SetTimeScale(0.5f);
    EXPECT_TRUE(Pools().Despawn(a, 1.0f));  // 1 s of game time at half speed: 2 s, 120 frames
    // One frame short of the deadline. At half speed 119 frames give just under 1 s of game time,
    // so the copy must still be out.
    Frames(119);
    EXPECT_TRUE(Pools().IsSpawned(a));
    Frames(1);
    EXPECT_FALSE(Pools().IsSpawned(a));
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Time::SetTimeScale(1.0f);

    // Returned early by someone else and spawned again: the old request must leave the new use alone.
    Transform* b = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    ASSERT_EQ(b, a);
    // The request falls due after 60 frames. The copy is returned by hand at frame 30 and spawned
    // again, then 60 more frames carry it well past the old deadline.
    EXPECT_TRUE(Pools().Despawn(b, 1.0f));
    Frames(30);
    EXPECT_TRUE(Pools().Despawn(b));
    Transform* again = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    ASSERT_EQ(again, a);
    Frames(60);
    EXPECT_TRUE(Pools().IsSpawned(again));

    // A copy destroyed while its return is pending is simply forgotten.
    EXPECT_TRUE(Pools().Despawn(again, 0.5f));
    // The return was due after 30 frames; running 60 shows that it passes without touching the
    // destroyed object and that the copy is no longer counted.
    Destroy(again->gameObject());
    Frames(60);
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 0);
}

TEST_F(PoolTest, TemplatesByReferenceAreAddedOnFirstSpawnAndUnknownNamesFail) {
    PrefabRef nuke = Effect("FX_Explosion_Nuke");
    EXPECT_FALSE(Pools().HasTemplate("FX_Explosion_Nuke"));
    // Spawning by reference registers the template under its prefab's name, which is why the spawn
    // by name further down finds the same copy.
    Transform* a = Pools().Spawn(nuke, {0, 5, 0}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(Pools().HasTemplate("FX_Explosion_Nuke"));
    EXPECT_TRUE(Pools().Despawn(a));
    EXPECT_EQ(Pools().Spawn("FX_Explosion_Nuke", {}, Quaternion::identity()), a);

    EXPECT_EQ(Pools().Spawn("FX_Missing", {}, Quaternion::identity()), nullptr);
    // An empty reference fails in the same way as an unknown name, with null.
    EXPECT_EQ(Pools().Spawn(PrefabRef{}, {}, Quaternion::identity()), nullptr);

    // A different template under a taken name is kept apart and reachable by reference.
    PrefabRef lookalike = MakePrefab("FX_Explosion_Nuke", [](GameObject& g) { g.SetTag("Other"); });
    Transform* other = Pools().Spawn(lookalike, {}, Quaternion::identity());
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->tag(), "Other");
    // The name still leads to the first template, so the count by name leaves out the copy of the
    // lookalike.
    EXPECT_EQ(Pools().CountAll("FX_Explosion_Nuke"), 1);
}

TEST_F(PoolTest, CopiesDestroyedElsewhereAreForgotten) {
    Pools().AddTemplate(Effect(), 2);
    Transform* a = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    Destroy(a->gameObject());
    Destroy(Pools().root()->GetChild(0)->gameObject());  // the other copy, still in the pool
    // The frame lets the destruction finish before the counts are read.
    Frames(1);
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 0);
    // The template outlives its copies, so the pool can make a new one without AddTemplate being
    // called again.
    Transform* b = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Pools().IsSpawned(b));
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 1);

    Destroy(Pools().root()->gameObject());  // the whole pool object
    Frames(1);
    // The template survives the loss of the root too. The spawn works by name, and the copy, given
    // no parent of its own, hangs under the pool's current root.
    Transform* c = Pools().Spawn("FX_Blood", {}, Quaternion::identity());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->parent(), Pools().root());
    EXPECT_EQ(Pools().CountAll("FX_Blood"), 1);
}

TEST_F(PoolTest, PoolsBelongToTheirSceneAndComeBackWithItsContent) {
    // Static because the registered scene builder uses it on each load and may outlast this
    // function's locals; a static also needs no capture.
    static PrefabRef fx = Effect();
    SceneManager::RegisterScene(
        "PoolTestScene", [](Scene& scene) { PoolManager::Of(scene).CreatePool("Pools").AddTemplate(fx, 2); });
    ASSERT_TRUE(SceneManager::LoadSceneNow("PoolTestScene"));
    SpawnPool* pool = PoolManager::Current().GetPool("Pools");
    ASSERT_NE(pool, nullptr);
    Transform* a = pool->Spawn("FX_Blood", {}, Quaternion::identity());
    EXPECT_TRUE(pool->Despawn(a, 5.0f));
    EXPECT_EQ(SceneManager::GetActiveScene().FindRoot("Pools"), pool->root()->gameObject());

    // Loading again replaces the scene, so pool and a belong to the past from here on and the pool
    // must be looked up afresh.
    ASSERT_TRUE(SceneManager::LoadSceneNow("PoolTestScene"));
    // The 5 s return would fall due after 300 frames, so 400 take the test past that moment.
    Frames(400);  // the old scene's pending return went with it
    SpawnPool* fresh = PoolManager::Current().GetPool("Pools");
    ASSERT_NE(fresh, nullptr);
    // Both copies come from the builder's second run. The copy spawned in the old scene must not
    // appear among them.
    EXPECT_EQ(fresh->CountAvailable("FX_Blood"), 2);
    EXPECT_EQ(fresh->CountSpawned("FX_Blood"), 0);
}

}  // namespace
}  // namespace engine
