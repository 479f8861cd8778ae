// Finding objects by type and by tag: the answers kept by the registry are the answers of a walk of
// the scenes, in the same order, through every way a scene changes; finding walks nothing.
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

namespace engine {
namespace {

// Wheel and Door derive from Part, so a query for Part must give them as well. Badge derives
// straight from Component and must be found without being a Behaviour.
class Part : public Behaviour {};
class Wheel : public Part {};
class Door : public Part {};
class Badge : public Component {};

// What finding gave before the registry: a walk of both scenes, depth first.
template <class T>
std::vector<T*> Walked(bool includeInactive) {
    std::vector<T*> out;
    World::ForEachObject(
        [&](GameObject* g) {
            // An object can hold several components of the type, and each one is an answer of its
            // own.
            for (T* t : g->GetComponents<T>()) out.push_back(t);
            return true;
        },
        includeInactive);
    return out;
}

// The reference for the tag queries. Those cover active objects alone, so unlike Walked this has
// no switch for inactive ones.
std::vector<GameObject*> WalkedTag(std::string_view tag) {
    std::vector<GameObject*> out;
    World::ForEachObject(
        [&](GameObject* g) {
            if (g->CompareTag(tag))
                out.push_back(g);
            return true;
        },
        false);
    return out;
}

class FindTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The random run loads this scene now and then. Its root carries a Wheel, so a load brings
        // in a new answer as well as taking old ones away.
        SceneManager::RegisterScene("Next",
                                    [](Scene&) { GameObject::Create("NextRoot")->AddComponent<Wheel>(); });
    }
};

TEST_F(FindTest, AnswersAreTheWalksAnswersInItsOrderThroughEveryChangeOfTheScenes) {
    const std::string tags[] = {"Untagged", "Enemy", "Head"};
    // The fixed seed lets a failing step come back under the same number when the same build runs
    // again.
    std::mt19937 rng(20);
    // Gives 0 to n - 1. n must not be zero, as the remainder would be undefined; the callers check
    // for empty lists first.
    auto below = [&](size_t n) { return static_cast<size_t>(rng() % n); };
    std::vector<Ref<GameObject>> objects;
    // Drops references whose object is gone before drawing, so the result is a live object, or
    // null when none is left. An object whose destruction is still pending can be drawn.
    auto pick = [&]() -> GameObject* {
        std::erase_if(objects, [](const Ref<GameObject>& r) { return !r; });
        return objects.empty() ? nullptr : objects[below(objects.size())].Get();
    };
    // A copy brings two answers at different depths: a Part on the root and a Wheel on its child.
    const auto prefab = MakePrefab("Cart", [](GameObject& g) {
        g.AddComponent<Part>();
        GameObject::Create("Axle", g.transform())->AddComponent<Wheel>();
    });

    // Stops at the first failure, since a wrong answer would likely be reported again in the steps
    // that follow.
    for (int step = 0; step < 800 && !HasFailure(); ++step) {
        GameObject* a = pick();
        GameObject* b = pick();
        // 0 and 1 both create an object, which gives creation twice the weight of the other draws;
        // 12 falls to the default and changes nothing.
        switch (below(13)) {
            case 0:
            case 1: {
                // When a was drawn, two times in three the new object becomes its child; otherwise
                // it is a root.
                GameObject* g =
                    GameObject::Create("G" + std::to_string(step), a && below(3) ? a->transform() : nullptr);
                g->SetTag(tags[below(3)]);
                objects.emplace_back(g);
                break;
            }
            case 2:
                if (a) {
                    switch (below(4)) {
                        case 0:
                            a->AddComponent<Part>();
                            break;
                        case 1:
                            a->AddComponent<Wheel>();
                            break;
                        case 2:
                            a->AddComponent<Door>();
                            break;
                        default:
                            a->AddComponent<Badge>();
                            break;
                    }
                }
                break;
            case 3:
                if (a)
                    a->SetActive(!a->activeSelf());
                break;
            case 4:
                Destroy(a);  // still found until the end of the frame
                break;
            case 5:
                if (a && below(3) == 0)
                    DestroyImmediate(a);
                break;
            case 6:
                // The component at index 0 is left alone: with three components, 1 + below(2)
                // gives 1 or 2.
                if (a && a->components().size() > 1)
                    Destroy(a->components()[1 + below(a->components().size() - 1)].get());
                break;
            case 7:
                // b is drawn independently, so it may be a itself or an object below it, and such
                // moves are asked for too. One draw in four makes a a root, even when b is there.
                if (a)
                    a->transform()->SetParent(b && below(4) ? b->transform() : nullptr, below(2) == 0);
                break;
            case 8:
                // The index of 0 to 3 can be larger than the number of siblings.
                if (a)
                    a->transform()->SetSiblingIndex(static_cast<int>(below(4)));
                break;
            case 9:
                if (a)
                    a->SetTag(tags[below(3)]);
                break;
            case 10:
                // One draw in four makes a persistent, which moves it out of the scene that a load
                // replaces. The others, and a null a, create a copy of the prefab instead.
                if (a && below(4) == 0)
                    DontDestroyOnLoad(a);
                else
                    objects.emplace_back(Instantiate(*prefab, a ? a->transform() : nullptr));
                break;
            case 11:
                // A load comes up in one draw of twenty. The others run a frame, which carries out
                // the destructions put off by cases 4 and 6.
                if (below(20) == 0)
                    SceneManager::LoadSceneNow("Next");
                else
                    Frames(1);
                break;
            default:
                break;
        }
        SCOPED_TRACE("step " + std::to_string(step));
        // The vectors are compared element by element, so a wrong order or a duplicate fails just
        // as a missing object does.
        for (bool inactive : {false, true}) {
            EXPECT_EQ(FindObjectsOfType<Part>(inactive), Walked<Part>(inactive));
            EXPECT_EQ(FindObjectsOfType<Wheel>(inactive), Walked<Wheel>(inactive));
            EXPECT_EQ(FindObjectsOfType<Badge>(inactive), Walked<Badge>(inactive));
            EXPECT_EQ(FindObjectsOfType<Transform>(inactive), Walked<Transform>(inactive));
        }
        // Asked first when its type has long been listed, and perhaps emptied.
        if (step >= 400) {
            const auto doors = Walked<Door>(false);
            EXPECT_EQ(FindObjectOfType<Door>(), doors.empty() ? nullptr : doors.front());
        }
        for (const std::string& tag : tags) {
            // The single find must agree with the list: the first object in walk order, or null
            // when no object has the tag.
            const auto tagged = WalkedTag(tag);
            EXPECT_EQ(FindGameObjectsWithTag(tag), tagged);
            EXPECT_EQ(FindWithTag(tag), tagged.empty() ? nullptr : tagged.front());
        }
    }
}

// Types of their own: the registry is the process's, and these must meet their query first here.
class Lever : public Behaviour {};
// The test creates this type and asks for its base, so the answer for Lever has to take in a
// derived type.
class LongLever : public Lever {};

TEST_F(FindTest, ATypeGoneWhenItsQueryIsFirstAskedIsFoundWhenItComesBack) {
    // Destroyed at once, before any query for Lever: the type has been seen, but no object of it
    // is left. The list behind the empty answer must still take in the object made afterwards.
    DestroyImmediate(GameObject::Create("Old")->AddComponent<LongLever>()->gameObject());
    EXPECT_TRUE(FindObjectsOfType<Lever>().empty());
    auto* lever = GameObject::Create("New")->AddComponent<LongLever>();
    EXPECT_EQ(FindObjectsOfType<Lever>(), std::vector<Lever*>{lever});
    EXPECT_EQ(FindObjectOfType<LongLever>(), lever);
}

// The first time it closes, it opens a new hatch elsewhere.
class Hatch : public Behaviour {
public:
    // The exchange clears the flag before the new object is made, so a hatch spawns at most once.
    // The spawned one has its flag cleared too, or closing it would open yet another.
    void OnDisable() override {
        if (std::exchange(_spawns, false))
            GameObject::Create("Spawned")->AddComponent<Hatch>()->_spawns = false;
    }

private:
    bool _spawns = true;
};

TEST_F(FindTest, AnAnswerIsTheSceneAsItWasAskedWhateverTheHooksDoWhileItIsWalked) {
    for (int i = 0; i < 3; ++i) GameObject::Create("Hatch")->AddComponent<Hatch>();
    const std::vector<Hatch*> found = FindObjectsOfType<Hatch>();
    ASSERT_EQ(found.size(), 3u);
    int closed = 0;
    // The loop runs over the vector that the query returned. Closing a hatch takes it out of the
    // active answers and spawns another, but neither changes this vector, so exactly three are
    // closed.
    for (Hatch* hatch : FindObjectsOfType<Hatch>()) {
        hatch->gameObject()->SetActive(false);
        ++closed;
    }
    EXPECT_EQ(closed, 3);
    // The three originals are inactive now and left out, which leaves the three they spawned.
    const std::vector<Hatch*> now = FindObjectsOfType<Hatch>();
    ASSERT_EQ(now.size(), 3u);
    for (Hatch* hatch : now) EXPECT_EQ(hatch->name(), "Spawned");
}

TEST_F(FindTest, FindingByTypeOrTagWalksNoSceneAndASearchByNameIsCounted) {
    GameObject* crate = GameObject::Create("Crate");
    crate->AddComponent<Part>();
    crate->SetTag("Cargo");
    // Read after the setup, so that walks made while creating the objects do not count.
    const uint64_t walks = World::ObjectWalks();
    EXPECT_NE(FindObjectOfType<Part>(), nullptr);
    EXPECT_FALSE(FindObjectsOfType<Transform>(true).empty());
    EXPECT_EQ(FindWithTag("Cargo"), crate);
    EXPECT_EQ(World::ObjectWalks(), walks);
    // A search by path does walk the objects. It also shows that the counter moves at all;
    // otherwise the equality above would prove nothing.
    EXPECT_NE(FindObjectByPath("*/Crate"), nullptr);
    EXPECT_EQ(World::ObjectWalks(), walks + 1);
}

}  // namespace
}  // namespace engine
