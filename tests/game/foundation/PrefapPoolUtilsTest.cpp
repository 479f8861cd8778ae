/*
 * Checks two ways of bringing prefabs into a scene. PrefapUtils loads a template by path, names
 * the copy after the last piece of that path and can place it under a parent. PoolUtils hands out
 * pooled copies by name and takes them back at once, after a delay, or together through a shared
 * temporary list. Delays are checked by running a counted number of frames, each a sixtieth of a
 * second of game time.
 */
#include <gtest/gtest.h>
#include <optional>

#include "engine/core/World.h"
#include "engine/pool/PoolManager.h"
#include "engine/resources/Resources.h"
#include "game/foundation/PoolUtils.h"
#include "game/foundation/PrefapUtils.h"
#include "tests/game/support/GameTest.h"
#include "tests/support/ParamName.h"

namespace {

using namespace engine;

class PrefapUtilsTest : public ::test::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The template sets its own position, so the tests can tell a kept placement from one
        // given by the caller.
        Resources::Register("Levels/Level_3", MakePrefab("Level_3", [](GameObject& g) {
                                g.transform()->SetPosition({5, 0, 0});
                                GameObject::Create("Spawner", g.transform());
                            }));
    }
};

struct NameCase {
    const char* path;
    const char* name;
};

class CopyNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(CopyNameTest, NamesTheCopyAfterTheLastPiece) { EXPECT_EQ(PrefapUtils::CopyName(GetParam().path), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(Paths, CopyNameTest,
                         ::testing::Values(NameCase{"Level_1", "Level_1"}, NameCase{"Levels/Level_3", "Level_3"},
                                           NameCase{"Levels/Level_3/", "Level_3"}, NameCase{"a//b//", "b"},
                                           NameCase{"", ""}),
                         [](const ::testing::TestParamInfo<NameCase>& info) {
                             std::string_view path = info.param.path;
                             // Two cases differ just by the final slash, and gtest needs unique
                             // names within a suite, so the suffix keeps them apart.
                             return engine::test::ParamName(path) + (path.ends_with('/') ? "_TrailingSlash" : "");
                         });

TEST_F(PrefapUtilsTest, PlacesANamedCopyUnderItsParentKeepingTheWorldPlacement) {
    GameObject* parent = GameObject::Create("Holder");
    parent->transform()->SetPosition({0, 10, 0});
    GameObject* copy = PrefapUtils::LoadPrefab("Levels/Level_3/", false, parent->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Level_3");
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(copy->transform()->parent(), parent->transform());
    // The parent sits at y 10 and the template at (5, 0, 0). The copy stays at (5, 0, 0) in the
    // world, which makes its local y -10 rather than lifting it with the parent.
    EXPECT_EQ(copy->transform()->position(), (Vector3{5, 0, 0}));

    GameObject* scaled = PrefapUtils::LoadPrefab("Levels/Level_3", true, nullptr, 2.0f, {1, 2, 3});
    ASSERT_NE(scaled, nullptr);
    EXPECT_EQ(scaled->transform()->localScale(), (Vector3{2, 2, 2}));
    // A position passed by the caller replaces the template's (5, 0, 0).
    EXPECT_EQ(scaled->transform()->position(), (Vector3{1, 2, 3}));
    EXPECT_NE(PrefapUtils::LoadPrefab<Transform>("Levels/Level_3", true, nullptr), nullptr);
}

TEST_F(PrefapUtilsTest, MissingTemplateYieldsNothingAndLeavesTheSceneAlone) {
    // Counting the roots before and after catches an empty object left behind by a failed load.
    size_t before = SceneManager::GetActiveScene().roots().size();
    EXPECT_EQ(PrefapUtils::LoadPrefab("Levels/Level_99", true, nullptr), nullptr);
    EXPECT_EQ(PrefapUtils::LoadPrefab<Transform>("Level_99", true, nullptr), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().roots().size(), before);
}

class PoolUtilsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PoolManager::Current().CreatePool("Pools").AddTemplate(MakePrefab("FX_Blood", nullptr), 1);
    }
};

TEST_F(PoolUtilsTest, DespawningTwiceReturnsOnce) {
    Transform* a = PoolUtils::Spawn("FX_Blood", {1, 0, 0}, Quaternion::identity());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    PoolUtils::Despawn(a);
    // If this second call put the copy back again, the pool could hand the same object to both b
    // and c below.
    PoolUtils::Despawn(a);
    EXPECT_FALSE(a->gameObject()->activeSelf());
    Transform* b = PoolUtils::Spawn("FX_Blood", {2, 0, 0}, Quaternion::identity());
    EXPECT_EQ(b, a);  // the one copy came back once and is handed out again
    Transform* c = PoolUtils::Spawn("FX_Blood", {3, 0, 0}, Quaternion::identity());
    EXPECT_NE(c, b);
}

TEST_F(PoolUtilsTest, DelayedReturnOnGameTime) {
    Transform* a = PoolUtils::Spawn("FX_Blood", {}, Quaternion::identity());
    PoolUtils::Despawn(a, 0.5f);
    // 29 frames are about 0.483 seconds, just short of the 0.5 delay; two more make about 0.517.
    Frames(29);
    EXPECT_TRUE(a->gameObject()->activeSelf());
    Frames(2);
    EXPECT_FALSE(a->gameObject()->activeSelf());
}

TEST_F(PoolUtilsTest, ClearTempReturnsWhatIsStillOut) {
    PoolUtils::ClearTemp();  // empty: nothing happens
    Transform* a = PoolUtils::Spawn("FX_Blood", {}, Quaternion::identity());
    Transform* b = PoolUtils::Spawn("FX_Blood", {}, Quaternion::identity());
    PoolUtils::AddTemp(a);
    PoolUtils::AddTemp(b);
    // One of the two listed copies goes back early. ClearTemp must still return the other and
    // leave the list empty.
    PoolUtils::Despawn(a);
    PoolUtils::ClearTemp();
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_TRUE(PoolUtils::PoolSpawnTempList().empty());
}

TEST_F(PoolUtilsTest, PlainCopiesWithAndWithoutATimedEnd) {
    PrefabRef crate = MakePrefab("Crate", nullptr);
    // A lifetime of 0 means no timed end. Ref is used instead of a raw pointer because it tests
    // false once its object is destroyed.
    Ref<Transform> kept = PoolUtils::SpawnInstantiate(crate, {}, Quaternion::identity(), 0.0f);
    Ref<Transform> timed = PoolUtils::SpawnInstantiate(crate, {}, Quaternion::identity(), 1.0f);
    // 61 frames go one frame past the one-second lifetime.
    Frames(61);
    EXPECT_TRUE(kept);
    EXPECT_FALSE(timed);
}

}  // namespace
