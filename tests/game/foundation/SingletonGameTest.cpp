/*
 * Checks how SingletonGame finds or creates its instance, and how MonoBase remembers a starting
 * placement. Instance returns a component already in the scene when there is one, and otherwise
 * creates a named object to carry it. A destroyed instance is treated as absent, so the next call
 * creates a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "game/foundation/MonoBase.h"
#include "game/foundation/SingletonGame.h"
#include "tests/support/EngineTest.h"

namespace {

class ScoreBoard : public SingletonGame<ScoreBoard> {};
class Placed : public SingletonGame<Placed> {};

class SingletonGameTest : public engine::test::EngineTest {};

TEST_F(SingletonGameTest, CreatesOneNamedObjectWhenNoSceneHasOne) {
    ScoreBoard* a = ScoreBoard::Instance();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->gameObject()->name(), "(singleton) ScoreBoard");
    EXPECT_EQ(ScoreBoard::Instance(), a);
    EXPECT_EQ(engine::FindObjectsOfType<ScoreBoard>().size(), 1u);
}

TEST_F(SingletonGameTest, FindsThePlacedOneAndKeepsDuplicates) {
    Placed* first = engine::GameObject::Create("One")->AddComponent<Placed>();
    engine::GameObject::Create("Two")->AddComponent<Placed>();
    // The lookup settles on the first placed component. The second is neither returned nor
    // removed, even after a frame has run.
    Placed* got = Placed::Instance();
    EXPECT_EQ(got, first);
    Frames(1);
    EXPECT_EQ(engine::FindObjectsOfType<Placed>().size(), 2u);
}

TEST_F(SingletonGameTest, ADestroyedInstanceCountsAsAbsent) {
    Placed* first = engine::GameObject::Create("One")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), first);
    engine::Destroy(first->gameObject());
    // Running a frame lets the destruction finish, so the next lookup finds nothing placed and has
    // to create an object.
    Frames(1);
    Placed* again = Placed::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->gameObject()->name(), "(singleton) Placed");
    EXPECT_EQ(Placed::Existing(), again);
}

TEST_F(SingletonGameTest, MonoBaseCachesTheStartingPlacementAtCreation) {
    struct Probe : MonoBase {};
    engine::Prefab prefab{"Probe", [](engine::GameObject& g) {
                              g.transform()->SetLocalPosition({1, 2, 3});
                              g.transform()->SetLocalScale({2, 2, 2});
                              g.AddComponent<Probe>();
                          }};
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    // The parent is moved before the copy is made because the probe records its world position at
    // creation: 10 + 1 gives x 11.
    parent->transform()->SetPosition({10, 0, 0});
    engine::GameObject* g = engine::Instantiate(prefab, parent->transform());
    auto* probe = g->GetComponent<Probe>();
    EXPECT_EQ(probe->trans, g->transform());
    EXPECT_EQ(probe->BeginLocalPosition, (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(probe->BeginPosition, (engine::Vector3{11, 2, 3}));
    // Moving and rescaling away from the start gives the two resets something to undo.
    g->transform()->SetLocalPosition({0, 0, 0});
    g->transform()->SetLocalScale({1, 1, 1});
    probe->ResetLocalPositionToBegin();
    probe->ResetScale();
    EXPECT_EQ(g->transform()->localPosition(), (engine::Vector3{1, 2, 3}));
    EXPECT_EQ(g->transform()->localScale(), (engine::Vector3{2, 2, 2}));
    probe->SetActive(false);
    EXPECT_FALSE(g->activeSelf());
}

}  // namespace
