// Objects taken out of play and brought back (pools of bullets, effects and zombies): their bodies
// wait outside every query and contact, come back where the object now is, are rebuilt when
// anything they were built from changed meanwhile, and cost no allocation once they have been
// used once.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/PhysicsTest.h"
#include "tools/alloccount/AllocationCount.h"

namespace engine {
namespace {

using test::PhysicsTest;

// Keeps names and not pointers, so an entry stays readable after the object it tells of has been
// destroyed.
class TriggerLog : public Behaviour {
public:
    void OnTriggerEnter(Collider* other) override { entered.push_back(other->gameObject()->name()); }
    void OnTriggerExit(Collider* other) override { left.push_back(other->gameObject()->name()); }
    std::vector<std::string> entered;
    std::vector<std::string> left;
};

// A small trigger with a body that gravity does not pull, so it stays where it is put until a test
// gives it a velocity. Tests that need another size or a kinematic body change that afterwards.
GameObject* Bullet(const Vector3& pos) {
    GameObject* g = GameObject::Create("Bullet");
    g->transform()->SetPosition(pos);
    g->AddComponent<SphereCollider>(0.1f)->SetTrigger(true);
    Rigidbody* rb = g->AddComponent<Rigidbody>();
    rb->SetUseGravity(false);
    g->AddComponent<TriggerLog>();
    return g;
}

// Tests compare this with a count taken earlier, so bodies that the fixture itself may have made
// do not matter.
size_t BodiesInPlay() {
    return SceneManager::GetActiveScene().Service<PhysicsWorld>().bodyCount();
}

TEST_F(PhysicsTest, AParkedBodyIsOutOfEveryQueryAndComesBackWhereItsObjectIs) {
    GameObject* wall = Box("Wall", {0, 0, 10});
    Frames(2);
    const size_t inPlay = BodiesInPlay();
    RaycastHit hit;
    wall->SetActive(false);
    // No frame runs between the deactivation and these checks: the body must be gone from the
    // count and from the queries as soon as SetActive returns.
    EXPECT_EQ(BodiesInPlay(), inPlay - 1);
    EXPECT_FALSE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_FALSE(Physics::SphereCast(Vector3{}, 0.5f, Vector3::forward(), hit, 100));
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 2).empty());

    // Moved while out of play. The near face is then at 4 - 0.5 = 3.5, which the ray must report
    // without a frame in between, and the old place at z = 10 must be empty.
    wall->transform()->SetPosition({0, 0, 4});
    wall->SetActive(true);
    ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 3.5f, 1e-4f);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 10}, 2).empty());
    EXPECT_EQ(BodiesInPlay(), inPlay);
}

TEST_F(PhysicsTest, WhatChangedWhileParkedIsBuiltAfresh) {
    struct Case {
        const char* name;
        void (*change)(GameObject*);
        // A negative value stands for the trigger case, where a ray that ignores triggers must
        // pass through.
        float distance;  // of a ray from the origin along +z to the wall's face
    };
    // The wall is a unit cube centred at z = 10, so its face starts at 9.5. A depth of 3 brings it
    // to 10 - 1.5 = 8.5, a centre moved by -2 to 8 - 0.5 = 7.5, and a scale of 5 to 10 - 2.5 =
    // 7.5. The disabled second collider leaves it at 9.5.
    const Case cases[] = {
        {"size",
         [](GameObject* g) {
             g->GetComponent<BoxCollider>()->SetSize({1, 1, 3});
         },
         8.5f},
        {"centre",
         [](GameObject* g) {
             g->GetComponent<BoxCollider>()->SetCenter({0, 0, -2});
         },
         7.5f},
        {"scale",
         [](GameObject* g) {
             g->transform()->SetLocalScale({1, 1, 5});
         },
         7.5f},
        {"trigger", [](GameObject* g) { g->GetComponent<BoxCollider>()->SetTrigger(true); }, -1},
        {"second collider", [](GameObject* g) { g->AddComponent<SphereCollider>(0.5f)->SetEnabled(false); },
         9.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wall = Box("Wall", {0, 0, 10});
        // The wall is in play for a frame before it is parked, so the change meets a body that was
        // in use and not one still to be made for the first time.
        Frames(1);
        wall->SetActive(false);
        c.change(wall);
        wall->SetActive(true);
        RaycastHit hit;
        if (c.distance < 0) {
            // The two rays differ in how they treat triggers. The miss followed by the hit shows
            // that the collider is back in play and is now a trigger, where a miss alone could
            // also mean that it never came back.
            EXPECT_FALSE(Physics::Raycast(Vector3{}, Vector3::forward(), hit, Mathf::Infinity,
                                          Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore));
            EXPECT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
        } else {
            ASSERT_TRUE(Physics::Raycast(Vector3{}, Vector3::forward(), hit));
            EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        }
        // Removed at once, since the next case puts its wall in the same place and the ray would
        // otherwise find this one too.
        DestroyImmediate(wall);
    }
}

TEST_F(PhysicsTest, AParkedRigidbodyComesBackWithTheSettingsItHasNow) {
    Ground();
    GameObject* ball = Ball("Ball", {0, 3, 0});
    Rigidbody* rb = ball->GetComponent<Rigidbody>();
    Frames(5);
    ball->SetActive(false);
    rb->SetKinematic(true);
    ball->SetActive(true);
    Seconds(1);
    // The tolerance also takes in the little that the ball fell during the five frames before it
    // was parked.
    EXPECT_NEAR(ball->transform()->position().y, 3.0f, 0.05f) << "a kinematic body does not fall";

    ball->SetActive(false);
    rb->SetKinematic(false);
    ball->transform()->SetPosition({0, 5, 0});
    ball->SetActive(true);
    Seconds(2);
    // The ball's radius is 0.5 and the ground's top is at 0, so at rest its centre is at 0.5.
    EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f) << "dynamic again, it falls to the ground";
}

TEST_F(PhysicsTest, ATriggerBroughtBackWhereItWasSeesWhatIsInsideIt) {
    // A sleeping ball sits in a trigger's volume; the trigger leaves and comes back unmoved, at once
    // (the touch goes on) or some steps later (the ball enters again).
    struct Case {
        int framesAway;
        // Enters in total, the first one included: 1 means the touch went on, 2 means that the
        // ball entered anew.
        long enters;
    };
    for (const Case c : {Case{0, 1}, Case{3, 2}}) {
        SCOPED_TRACE(c.framesAway);
        GameObject* ground = Ground();
        GameObject* ball = Ball("Ball", {0, 0.5f, 0});
        GameObject* zone = Bullet({0, 0.5f, 0});
        zone->GetComponent<SphereCollider>()->SetRadius(1.0f);
        // Kinematic, so that nothing pushes the zone and it comes back exactly where it was.
        zone->GetComponent<Rigidbody>()->SetKinematic(true);
        auto* log = zone->GetComponent<TriggerLog>();
        auto count = [](const std::vector<std::string>& list) {
            return std::count(list.begin(), list.end(), "Ball");
        };
        Seconds(3);
        ASSERT_EQ(count(log->entered), 1);
        // The ball has to be asleep, since a moving one could bring about the touch by itself.
        // Here the returning trigger alone must find it.
        ASSERT_TRUE(ball->GetComponent<Rigidbody>()->IsSleeping());
        zone->SetActive(false);
        Frames(c.framesAway);
        zone->SetActive(true);
        Frames(3);
        EXPECT_EQ(count(log->entered), c.enters);
        // Leaving play is not reported as an exit to the trigger that left, even when it stays
        // away for three frames.
        EXPECT_EQ(count(log->left), 0);
        for (GameObject* g : {ground, ball, zone}) DestroyImmediate(g);
    }
}

TEST_F(PhysicsTest, DestroyingAParkedObjectLeavesNothingBehind) {
    Ground();
    GameObject* a = Bullet({0, 1, 0});
    GameObject* b = Ball("Ball", {3, 1, 0});
    Frames(2);
    a->SetActive(false);
    b->SetActive(false);
    // Both objects were in play for two frames and the ball has begun to fall, so its height is
    // read here and not assumed to be 1.
    const float parkedAt = b->transform()->position().y;
    DestroyImmediate(a);
    // Destroy takes effect later, unlike DestroyImmediate, so a frame has to run before the
    // component is gone. The ball is still parked when it loses its body.
    Destroy(b->GetComponent<Rigidbody>());
    Frames(1);
    ASSERT_EQ(b->GetComponent<Rigidbody>(), nullptr);
    b->SetActive(true);
    Frames(30);
    EXPECT_EQ(b->transform()->position().y, parkedAt) << "a collider without its body stands still";
    RaycastHit hit;
    EXPECT_FALSE(Physics::Raycast(Vector3{0, 5, 0}, Vector3::down(), hit, 3.9f));
    EXPECT_TRUE(Physics::Raycast(Vector3{3, 5, 0}, Vector3::down(), hit));
    DestroyImmediate(b);
    Frames(2);
}

TEST_F(PhysicsTest, APooledBodyReturnsToPlayWithoutAllocating) {
    GameObject* city = Box("City", {0, 0, 20}, {10, 10, 1});
    (void)city;
    std::vector<GameObject*> pool;
    for (int i = 0; i < 8; ++i) pool.push_back(Bullet({0, 0, 0}));
    auto fly = [&](int round) {
        for (size_t i = 0; i < pool.size(); ++i) {
            GameObject* g = pool[i];
            // Parks and revives the bullet within one frame, as a pool does when it reuses its
            // oldest one. The velocity is set after the return to play.
            g->SetActive(false);
            g->transform()->SetPosition({static_cast<float>(i) - 4, 0, static_cast<float>(round % 5)});
            g->SetActive(true);
            g->GetComponent<Rigidbody>()->SetVelocity({0, 0, 30});
        }
        Frames(2);
    };
    for (int round = 0; round < 30; ++round) fly(round);  // every body parked and reused already
    // Opened after the warm-up rounds, so that what the first uses allocate is not counted.
    alloc_count::Window window;
    for (int round = 0; round < 30; ++round) fly(round);
    EXPECT_EQ(window.count(), 0);
    EXPECT_GT(pool[0]->transform()->position().z, 0.5f);
}

}  // namespace
}  // namespace engine
