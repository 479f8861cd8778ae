/*
 * Builds small scenes of colliders and compares what the physics queries report with distances
 * worked out by hand, or with a second query filtered by hand. Rays along +z from the origin do
 * much of the work, so a hit distance there is simply the z of the nearest surface. Queries often
 * follow a change with no frame in between, which makes them prove that pending transform, layer
 * and activation changes are taken in by the query itself. Layer names, trigger settings and the
 * scene are shared static state, so tests that build several scenes reset between them.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTest.h"

namespace engine {
namespace {

using test::PhysicsTest;

// One row of the raycast table: add puts a collider on an object standing at z = 10, and euler
// turns that object before the collider is added.
struct RayCase {
    const char* name;
    std::function<void(GameObject*)> add;
    Vector3 euler;
    float distance;  // expected hit distance from the origin along +z; negative: no hit
};

// Two triangles share the diagonal from (-1, -1) to (1, 1). A ray along the z axis crosses exactly
// on that diagonal, so a hit on a shared edge has to count. z is local to the object, so 0 puts
// the quad at the object's own position.
std::shared_ptr<TriangleMesh> QuadFacingBack(float z) {
    auto m = std::make_shared<TriangleMesh>();
    m->vertices = {{-1, -1, z}, {-1, 1, z}, {1, 1, z}, {1, -1, z}};
    m->indices = {0, 1, 2, 0, 2, 3};  // clockwise seen from -z: the front faces the ray's origin
    return m;
}

TEST_F(PhysicsTest, RaycastFindsEachShapeAtItsSurfaceWithOutwardNormal) {
    const std::vector<RayCase> cases = {
        {"box",
         [](GameObject* g) {
             // The sizes are full extents: half of 2 is 1, so the near face lies at 10 - 1 = 9.
             g->AddComponent<BoxCollider>(Vector3{}, Vector3{2, 2, 2});
         },
         {},
         9.0f},
        {"box offset centre",
         [](GameObject* g) {
             // The collider centre is an offset from the object: 10 + 1 for the centre, less 1 for
             // the half size, gives 10.
             g->AddComponent<BoxCollider>(Vector3{0, 0, 1}, Vector3{2, 2, 2});
         },
         {},
         10.0f},
        {"box turned 45",
         [](GameObject* g) {
             // Turned 45 degrees about y, the box points an upright edge at the ray. Half the
             // diagonal of a 2 x 2 square is sqrt(2), so the hit comes at about 8.586 instead of
             // 9.
             g->AddComponent<BoxCollider>(Vector3{}, Vector3{2, 2, 2});
         },
         {0, 45, 0},
         10.0f - std::sqrt(2.0f)},
        {"sphere", [](GameObject* g) { g->AddComponent<SphereCollider>(1.0f); }, {}, 9.0f},
        {"capsule along the ray",
         [](GameObject* g) { g->AddComponent<CapsuleCollider>(0.5f, 3.0f, 2); },
         {},
         8.5f},
        {"capsule upright", [](GameObject* g) { g->AddComponent<CapsuleCollider>(0.5f, 3.0f, 1); }, {}, 9.5f},
        {"mesh front face",
         [](GameObject* g) { g->AddComponent<MeshCollider>(QuadFacingBack(0)); },
         {},
         10.0f},
        {"mesh back face",
         [](GameObject* g) { g->AddComponent<MeshCollider>(QuadFacingBack(0)); },
         {0, 180, 0},
         -1.0f},
    };
    // For the capsules, the last argument picks the long axis. Along z (2) the near tip is half
    // the height away, 10 - 1.5 = 8.5; upright (1) only the radius counts, 10 - 0.5 = 9.5.
    for (const RayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the collider of the row before would still stand at z = 10 and could
        // be hit first.
        SceneManager::Reset();
        GameObject* g = GameObject::Create(c.name);
        g->transform()->SetPosition({0, 0, 10});
        g->transform()->SetEulerAngles(c.euler);
        c.add(g);
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3{}, Vector3::forward(), hit);
        ASSERT_EQ(got, c.distance >= 0);
        // A miss fills in no hit to inspect, and the negative distance of such a row is a marker
        // that must not reach the range check below.
        if (!got)
            continue;
        EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
        EXPECT_NEAR(hit.point.z, c.distance, 1e-3f);
        // The limit is just under cos 45 = 0.7071, because the turned box is struck on an edge
        // where either face normal is 45 degrees off the ray. The other shapes give a normal
        // straight back.
        EXPECT_GT(Vector3::Dot(hit.normal, Vector3::back()), 0.7f);
        EXPECT_EQ(hit.gameObject(), g);
        // Starting inside, or stopping short, finds nothing.
        EXPECT_FALSE(Physics::Raycast(hit.point + Vector3::forward() * 0.2f, Vector3::forward(), hit));
        // The range ends 0.01 before the surface, which shows that the maximum distance cuts hits
        // off.
        EXPECT_FALSE(Physics::Raycast(Vector3{}, Vector3::forward(), hit, c.distance - 0.01f));
    }
}

// Four boxes stand in line on the ray: Unseen at 1.5, Sensor at 3, Enemy at 5 and Building at 8.
// Since a raycast reports the nearest box it may see, each mask and trigger setting is identified
// by which one comes back.
TEST_F(PhysicsTest, LayerMasksAndTriggersSelectWhatQueriesSee) {
    LayerMask::SetLayerName(8, "Enemy");
    LayerMask::SetLayerName(9, "Building");
    GameObject* sensor = Box("Sensor", {0, 0, 3}, {1, 1, 1}, 0);
    sensor->GetComponent<BoxCollider>()->SetTrigger(true);
    GameObject* enemy = Box("Enemy", {0, 0, 5}, {1, 1, 1}, 8);
    GameObject* building = Box("Building", {0, 0, 8}, {1, 1, 1}, 9);
    Box("Unseen", {0, 0, 1.5f}, {1, 1, 0.2f}, 2);  // "Ignore Raycast"

    // Gives the nearest object that passes the mask and the trigger rule, or null on a miss, so
    // each expectation fits on one line. The range of 100 reaches past the last box.
    auto first = [](uint32_t mask, QueryTriggerInteraction q) {
        RaycastHit hit;
        return Physics::Raycast(Vector3{}, Vector3::forward(), hit, 100, mask, q) ? hit.gameObject()
                                                                                  : nullptr;
    };
    using Q = QueryTriggerInteraction;
    // UseGlobal takes its answer from Physics::queriesHitTriggers, which is on at this point, so
    // the trigger box is hit.
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, Q::UseGlobal), sensor);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, Q::Ignore), enemy);
    EXPECT_EQ(first(LayerMask::GetMask({"Building"}), Q::Collide), building);
    EXPECT_EQ(first(LayerMask::GetMask({"Enemy", "Building"}), Q::Collide), enemy);
    EXPECT_EQ(first(0, Q::Collide), nullptr);
    // AllLayers includes layer 2, which DefaultRaycastLayers leaves out; the thin box in front of
    // the others now shows up.
    EXPECT_EQ(first(Physics::AllLayers, Q::Ignore)->name(), "Unseen");
    // Turning the global flag off changes UseGlobal queries, while an explicit Collide still
    // overrides it.
    Physics::queriesHitTriggers = false;
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, Q::UseGlobal), enemy);
    EXPECT_EQ(first(Physics::DefaultRaycastLayers, Q::Collide), sensor);

    auto names = [](const std::vector<Collider*>& list) {
        std::vector<std::string> out;
        for (Collider* c : list) out.push_back(c->name());
        return out;
    };
    using Names = std::vector<std::string>;
    // The sphere covers z from 2.4 to 5.6. It meets Sensor (2.5 to 3.5) and Enemy (4.5 to 5.5) but
    // neither Unseen, which ends at 1.6, nor Building, which starts at 7.5. Ignoring triggers then
    // removes Sensor.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f, Physics::AllLayers, Q::Ignore)),
              (Names{"Enemy"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f, Physics::AllLayers, Q::Collide)),
              (Names{"Sensor", "Enemy"}));
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 4}, 1.6f, LayerMask::GetMask({"Building"}), Q::Collide)),
              Names{});
    // This sphere spans 5.4 to 7.6 and so touches Enemy as well as Building; the mask has to drop
    // Enemy.
    EXPECT_EQ(names(Physics::OverlapSphere({0, 0, 6.5f}, 1.1f, LayerMask::GetMask({"Building"}))),
              (Names{"Building"}));
    // Touching counts: the sphere reaches the face of the box exactly.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 6.5f}, 1.0f, LayerMask::GetMask({"Enemy"})).size(), 1u);
    // The sphere now ends at 5.51, 0.01 short of the far face of Enemy at 5.5.
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 6.5f}, 0.99f, LayerMask::GetMask({"Enemy"})).empty());
    LayerMask::SetLayerName(8, "");
    LayerMask::SetLayerName(9, "");
}

// The catch test of every zombie walks the result in order, so the order must not depend on where
// objects are, when they moved, or how the broadphase tree happens to be shaped.
TEST_F(PhysicsTest, OverlapSphereOrderIsCreationOrderOnEveryRun) {
    // Builds a fresh scene of 40 colliders and returns the names in query order. The seed changes
    // the positions, and the shapes alternate so that the order cannot come from handling one
    // shape before another.
    auto run = [](uint32_t seed, bool shuffleMoves) {
        SceneManager::Reset();
        Random::InitState(seed);
        std::vector<GameObject*> objects;
        for (int i = 0; i < 40; ++i) {
            GameObject* g = GameObject::Create("c" + std::to_string(i));
            g->transform()->SetPosition({Random::Range(-3.0f, 3.0f), 0, Random::Range(-3.0f, 3.0f)});
            if (i % 3 == 0)
                g->AddComponent<SphereCollider>(0.3f);
            else if (i % 3 == 1)
                g->AddComponent<BoxCollider>(Vector3{}, Vector3{0.5f, 0.5f, 0.5f});
            else
                g->AddComponent<CapsuleCollider>(0.2f, 1.0f);
            objects.push_back(g);
        }
        test::EngineTest::Frames(2);
        // Nudges the odd-numbered objects from the last to the first, so an order based on the
        // most recent move would come out wrong.
        if (shuffleMoves)
            for (int i = 39; i >= 0; i -= 2) objects[i]->transform()->Translate({0.01f, 0, 0});
        std::vector<std::string> names;
        // Positions stay within 3 on each axis, at most about 4.24 from the origin, so a radius of
        // 10 takes in the whole set.
        for (Collider* c : Physics::OverlapSphere(Vector3{}, 10.0f)) names.push_back(c->name());
        return names;
    };
    auto a = run(7, false);
    // The count is asserted first because the loop below indexes a up to 39.
    ASSERT_EQ(a.size(), 40u);
    for (int i = 0; i < 40; ++i) EXPECT_EQ(a[i], "c" + std::to_string(i));
    // Once with the same positions plus moves, once with other positions plus moves; both must
    // repeat the first list exactly.
    EXPECT_EQ(run(7, true), a);
    EXPECT_EQ(run(99, true), a);
}

// A query of a layer that holds few bodies visits them directly; it must still find exactly what a
// walk of the whole tree finds, through layer changes, activation and moves between queries.
TEST_F(PhysicsTest, SparseLayerQueriesFindWhatTheTreeFinds) {
    constexpr int Crowd = 8, Few = 9;
    std::vector<GameObject*> objects;
    // Of the 60 boxes, the 6 whose index is a multiple of 10 go to Few, the 30 odd ones to Crowd
    // and the other 24 to layer 0. They stand in rows of 8 at a spacing of 1.5.
    for (int i = 0; i < 60; ++i) {
        const int layer = i % 10 == 0 ? Few : (i % 2 ? Crowd : 0);
        objects.push_back(Box(("b" + std::to_string(i)).c_str(),
                              {static_cast<float>(i % 8) * 1.5f, 0, static_cast<float>(i / 8) * 1.5f},
                              {1, 1, 1}, layer));
    }
    Frames(1);
    // Compares each masked query with an unmasked one filtered by layer afterwards. The vectors
    // are compared element by element, so the order must agree as well as the contents.
    auto expectSameAsTree = [](const char* when) {
        // The last mask, layer 3, has no bodies in it and must give empty results.
        for (uint32_t mask : {1u << Few, 1u << Crowd, (1u << Few) | (1u << Crowd), 1u << 3}) {
            for (const Vector3& centre : {Vector3{0, 0, 0}, Vector3{6, 0, 6}, Vector3{10, 0, 3}}) {
                std::vector<Collider*> expected;
                for (Collider* c : Physics::OverlapSphere(centre, 4.0f, Physics::AllLayers))
                    if (mask & (1u << c->gameObject()->layer()))
                        expected.push_back(c);
                EXPECT_EQ(Physics::OverlapSphere(centre, 4.0f, mask), expected)
                    << when << ", mask " << mask << ", at " << centre.x << " " << centre.z;
                std::vector<RaycastHit> all =
                    Physics::RaycastAll(Ray{centre + Vector3{-1, 0, -1}, {1, 0, 1}}, 30, mask);
                std::vector<RaycastHit> tree =
                    Physics::RaycastAll(Ray{centre + Vector3{-1, 0, -1}, {1, 0, 1}}, 30);
                std::erase_if(tree,
                              [&](const RaycastHit& h) { return !(mask & (1u << h.gameObject()->layer())); });
                // Equal sizes must be established before the two lists are walked together. A
                // failed ASSERT inside this lambda leaves the lambda, not the whole test.
                ASSERT_EQ(all.size(), tree.size()) << when << ", mask " << mask;
                for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].collider, tree[i].collider) << when;
            }
        }
    };
    expectSameAsTree("built");
    // One body enters Few (3 was in Crowd) and one leaves it (20), so a per-layer list must be
    // updated both ways.
    objects[3]->SetLayer(Few);
    objects[20]->SetLayer(0);
    expectSameAsTree("layers changed");
    // 10 belongs to Few and 4 to layer 0, so one body goes missing from the sparse layer and one
    // from outside it.
    objects[10]->SetActive(false);
    objects[4]->SetActive(false);
    expectSameAsTree("deactivated");
    // 10 returns to Few, 30 moves within Few to near the first query centre, and a new box joins
    // Few. 4 stays inactive, so it must stay absent.
    objects[10]->SetActive(true);
    objects[30]->transform()->SetPosition({0.5f, 0, 0.5f});
    Box("late", {1, 0, 1}, {1, 1, 1}, Few);
    expectSameAsTree("reactivated, moved, added");
}

// After the single frame at the start no further frame runs, so each query must pick up the
// changes made just before it. The wall is 1 deep, so its near face is 0.5 in front of its centre.
TEST_F(PhysicsTest, QueriesSeeCollidersMovedEarlierInTheSameFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* wall = Box("Wall", {0, 0, 10});
    wall->transform()->SetParent(parent->transform());
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    wall->transform()->SetPosition({0, 0, 20});
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 19.5f, 1e-4f);

    parent->transform()->SetPosition({0, 0, -15});  // moves the child with it
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);  // the wall is now at 20 - 15 = 5

    wall->transform()->SetLocalScale({1, 1, 3});  // rebuilt shape, same frame
    ASSERT_TRUE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::forward(), hit));
    // Scaled by 3, the wall is 3 deep around z = 5. Its near face is at 3.5, which is 13.5 from
    // the ray's start at -10.
    EXPECT_NEAR(hit.distance, 13.5f, 1e-4f);
    EXPECT_NEAR(wall->GetComponent<BoxCollider>()->bounds().Size().z, 3.0f, 1e-4f);

    // Deactivating the object and disabling the collider component are separate ways out of the
    // queries; both are checked without a frame.
    wall->SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::forward(), hit));
    wall->SetActive(true);
    EXPECT_TRUE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::forward(), hit));
    wall->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 0, -10}, Vector3::forward(), hit));
}

// A query finds a collider where its chain of parents puts it now: after it changed parent, after
// its new grandparent moved, and not moved by the parent it left.
TEST_F(PhysicsTest, QueriesFollowAColliderToItsNewParentsAndNotItsOldOnes) {
    GameObject* oldParent = GameObject::Create("Old");
    GameObject* grandparent = GameObject::Create("Grandparent");
    GameObject* newParent = GameObject::Create("New", grandparent->transform());
    newParent->transform()->SetLocalPosition({0, 0, 5});
    GameObject* wall = Box("Wall", {0, 0, 10});
    wall->transform()->SetParent(oldParent->transform());
    Frames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    // Passing false keeps the local position instead of the world position. The wall therefore
    // jumps to 5 + 10 = 15, with its near face at 14.5.
    wall->transform()->SetParent(newParent->transform(), false);  // local (0, 0, 10) under z = 5
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 14.5f, 1e-4f);
    Frames(1);
    // The move is two levels above the wall: 3 + 5 + 10 = 18, near face 17.5.
    grandparent->transform()->SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 17.5f, 1e-4f);
    // If the wall still followed its old parent it would end up behind the ray's start, and the
    // cast would miss.
    oldParent->transform()->SetPosition({0, 0, -50});
    Frames(1);
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 17.5f, 1e-4f);
}

// The boxes are created far one first, so creation order would fail here. Off spans x from 4.5 to
// 5.5 and the ray passes it by.
TEST_F(PhysicsTest, RaycastAllListsEveryHitNearestFirst) {
    Box("Far", {0, 0, 9});
    Box("Near", {0, 0, 3});
    Box("Off", {5, 0, 5});
    auto hits = Physics::RaycastAll(Ray(Vector3{}, Vector3::forward()));
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject()->name(), "Near");
    EXPECT_EQ(hits[1].gameObject()->name(), "Far");
}

// The ground test of the rig: a sphere cast down from inside the capsule must see the ground and
// not the capsule it starts in.
TEST_F(PhysicsTest, SphereCastSkipsWhatItStartsInWhileCastAllReportsItFirst) {
    Ground();
    GameObject* rig = GameObject::Create("Rig");
    rig->transform()->SetPosition({0, 1.0f, 0});
    rig->AddComponent<CapsuleCollider>(0.5f, 2.0f);
    RaycastHit hit;
    // The capsule reaches from y = 0 to 2 with radius 0.5, so a sphere of 0.49 at its centre lies
    // wholly inside it. The bottom of the sphere is at 0.51 and the ground's top at 0, hence the
    // expected travel of 0.51.
    ASSERT_TRUE(Physics::SphereCast({0, 1.0f, 0}, 0.49f, Vector3::down(), hit, 5.0f));
    EXPECT_EQ(hit.gameObject()->name(), "Ground");
    EXPECT_NEAR(hit.distance, 0.51f, 0.05f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    // A range of 0.3 stops before the ground at 0.51, and the capsule around the start must not be
    // reported in its place.
    EXPECT_FALSE(Physics::SphereCast({0, 1.0f, 0}, 0.49f, Vector3::down(), hit, 0.3f));

    auto all = Physics::SphereCastAll({0, 1.0f, 0}, 0.49f, Vector3::down(), 5.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].gameObject(), rig);
    // The starting overlap is listed with a distance of exactly 0 and a normal pointing up,
    // against the downward cast.
    EXPECT_EQ(all[0].distance, 0.0f);
    EXPECT_EQ(all[0].normal, Vector3::up());
    EXPECT_EQ(all[1].gameObject()->name(), "Ground");
}

TEST_F(PhysicsTest, DebugLinesOutlineEveryCollider) {
    Box("A", {0, 0, 0});
    Ball("B", {0, 3, 0});
    std::vector<DebugLine> lines;
    // No frame has run since the colliders were created, so the transforms are synced by hand
    // before the lines are collected.
    Physics::World()->SyncTransforms();
    Physics::World()->CollectDebugLines(lines);
    // 48 lines for three circles means 16 segments to a circle.
    EXPECT_EQ(lines.size(), 12u + 48u);  // a box's edges and a sphere's three circles
    EXPECT_NE(lines.front().color, lines.back().color);
}

}  // namespace
}  // namespace engine
